#include "app/ui/NameTyping.h"

#include "app/WriteDestination.h"

#include <QLineEdit>
#include <QValidator>

namespace {

// The field holds the edited text already when it asks, so the text to grow
// from is the one it last took. A text the window sets leaves the field
// unmodified and is taken whole: refusing it would make the field take the
// next keystroke unchecked.
class KeyboardNameValidator : public QValidator {
public:
    KeyboardNameValidator(QLineEdit& field, int limit)
        : QValidator(&field), field_(field), taken_(field.text()), limit_(limit)
    {
        connect(&field, &QLineEdit::textChanged, this, [this](const QString& text) { taken_ = text; });
    }
    State validate(QString& input, int& position) const override
    {
        if (!field_.isModified())
            return Acceptable;
        const QString held = WriteDestination::KeyboardCharacters(input);
        if (held != input) {
            // The cursor stays after the same character it stood after.
            position = int(WriteDestination::KeyboardCharacters(input.left(position)).size());
            input = held;
        }
        const bool typedPast = input.size() > taken_.size() && input.size() > limit_;
        return typedPast ? Invalid : Acceptable;
    }

private:
    QLineEdit& field_;
    QString taken_;
    int limit_;
};

} // namespace

namespace NameTyping {

void TakeKeyboardName(QLineEdit& field, int limit) { field.setValidator(new KeyboardNameValidator(field, limit)); }

} // namespace NameTyping
