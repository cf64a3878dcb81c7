#pragma once

class QCoreApplication;
class QTranslator;

namespace avrpilot {

// Qt's own Chinese translations (qtbase_zh_CN from Qt's translations folder), so the standard
// buttons and the file dialog speak the program's language: 确定, 取消, 打开. Installed on the
// application, which owns it; null when the file cannot be loaded, and Qt's texts stay English.
QTranslator* InstallQtChineseTranslations(QCoreApplication& app);

}  // namespace avrpilot
