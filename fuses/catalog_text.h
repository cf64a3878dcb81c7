#pragma once

#include <QString>

namespace avrpilot {

// A text of the catalogue (a setting's 显示文本 or 信息, a table's note) in the language of the
// interface. The catalogue keeps the Chinese text, which every lookup and comparison uses; only
// what is shown goes through here.
QString ShownCatalogText(const QString& text);

// The separator between the parts of a shown catalogue text ("；" in Chinese, "; " in English).
QString ShownPartSeparator(const QString& shownText);

}  // namespace avrpilot
