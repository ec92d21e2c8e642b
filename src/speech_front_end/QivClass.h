#pragma once

#include <memory>

// The speaking front end's navigation tree.
class QivClass {};

namespace QIVS_Module {
inline std::unique_ptr<QivClass> QIVC;
}
