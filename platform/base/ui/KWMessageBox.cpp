#include "base/ui/KWMessageBox.h"

#include "mfc/dialogs/MessageBox.h"

namespace UIFunction {
int KWMessageBox(const CString& text, const CString& caption, UINT type) {
  return tarvel::ui::showMessageBox(nullptr, text.str(), caption.str(), type);
}
}  // namespace UIFunction

namespace Globel_Function {
int KWMessageBox(const CString& text, const CString& caption, UINT type) {
  return UIFunction::KWMessageBox(text, caption, type);
}
}  // namespace Globel_Function
