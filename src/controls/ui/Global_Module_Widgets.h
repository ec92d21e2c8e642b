#pragma once

#include <QColor>
#include <QPixmap>

class Button_Class;
class QLabel;
class QPainter;
class QRect;
class QString;
class QWidget;

// The parts of Global_Module that paint or act on widgets: the editor's dark
// colour scheme, the background painters, the glass highlight and the dimming
// veil, and the push-button look. The colours are constants, not settings.
namespace Global_Module {

QColor GetColor_MAIN();
QColor GetColor_EDIT();
QColor GetGrpCaptionColor();
QColor GetColor_Label();
QColor GetColor_Envelope_Back();
QColor GetColor_Envelope_Draw();
QColor GetColor_Envelope_Fill();
QColor GetColor_Envelope_Grid();
QColor GetColor_Envelope_Draw_Alt();
QColor GetColor_Envelope_Fill_Alt();
QColor GetColor_Envelope_Grid_Alt();

// Fill from (0, 0), or the given rectangle, with the main-window or the editor
// background; the painter's pen and brush are left at that colour.
void PaintBackground_MAIN(QPainter& g, int width, int height);
void PaintBackground_EDIT(QPainter& g, int width, int height);
void PaintBackground_EDIT_rect(QPainter& g, int left, int top, int width, int height);
// An editor window's own background: the editor colour, except on macOS,
// where the window keeps its grey (&H232323).
void SetEditorWindowBackground(QWidget& window);

// Lays a grey glass highlight over the rectangle: the glass mask picture,
// stretched over the area, decides how strongly the grey shows at each point.
void SetGlass_1(QPainter& g, int left, int top, int width, int height, int grey);
// A black veil of the given size whose opacity is the grey level's inverse:
// 0 covers with black, 255 leaves what lies under it unchanged.
QPixmap MakeDimmer(int width, int height, int grey);

// A text label of the editor windows: light grey (215) on what lies under
// it, in the pixel font of the size, bold or plain.
QLabel* EditorLabel(QWidget* parent, const QString& name, const QString& text, const QRect& place, int size,
                    bool bold);

// Gives a drawn push button the editor's button look: the second rubber
// variant (101) for function code 10, the first (100) for every other code;
// white caption; 20 pixels high. The button redraws on its next paint.
void Set_But_RGB(Button_Class& button, int functionCode);
void Set_But_RGB_TRV(Button_Class& button, int functionCode);

} // namespace Global_Module
