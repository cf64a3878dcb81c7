/*
 * Builds the about window: a scrolling HTML text above a copy and a close button. ShowFacts
 * renders the facts afresh and replaces the whole text, so it can be called again when a late fact
 * arrives. The window handles closing itself but leaves the copy button unconnected; its owner
 * reaches it through copyButton().
 */
#include "app/about_dialog.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QScreen>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace avrpilot {

namespace {

QString Escaped(const QString& text) { return text.toHtmlEscaped(); }

QString FactsHtml(const AboutFacts& facts) {
    QString html =
        QStringLiteral("<h3>avrpilot %1</h3><p>%2</p><table cellspacing=\"0\" cellpadding=\"2\">")
            .arg(Escaped(facts.programVersion),
                 QCoreApplication::translate("AboutDialog", "AVR 单片机编程软件：用 avrdude 读写芯片的图形界面。"));
    for (const AboutLine& line : AboutVersionLines(facts)) {
        // Values are escaped because setHtml would read a folder named "a<b" as the start of a
        // tag. Filling both places in one arg() call keeps a "%2" inside a label from being taken
        // as a placeholder.
        html += QStringLiteral("<tr><td><b>%1</b>&nbsp;&nbsp;</td><td>%2</td></tr>")
                    .arg(Escaped(line.label), Escaped(line.value));
    }
    html += QStringLiteral("</table><h4>%1</h4>").arg(QCoreApplication::translate("AboutDialog", "许可证"));
    for (const QString& licence : LicenceLines())
        html += QStringLiteral("<p>%1</p>").arg(Escaped(licence));
    return html;
}

}  // namespace

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("关于软件窗口"));
    setWindowTitle(tr("关于软件"));
    auto* layout = new QVBoxLayout(this);
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("关于文本框"));
    // A click on a link must not load another page in place of the facts.
    text_->setOpenLinks(false);
    layout->addWidget(text_);
    auto* buttons = new QDialogButtonBox(this);
    copy_ = buttons->addButton(tr("复制到剪贴板"), QDialogButtonBox::ActionRole);
    copy_->setObjectName(QStringLiteral("复制按钮"));
    // Push buttons in a dialog answer Enter by default; without this, Enter could overwrite the
    // clipboard.
    copy_->setAutoDefault(false);
    QPushButton* close = buttons->addButton(tr("关闭"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("关闭按钮"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Room for the longest folder path of an installed copy on one line, within the screen; the
    // text scrolls when the screen is smaller.
    const QFontMetrics metrics(font());
    // With an x of 7 pixels and lines of 16 this asks for 630 by 480, before the cap at nine
    // tenths of the screen.
    QSize size(metrics.horizontalAdvance(QLatin1Char('x')) * 90, metrics.height() * 30);
    if (QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    resize(size);
}

void AboutDialog::ShowFacts(const AboutFacts& facts) { text_->setHtml(FactsHtml(facts)); }

}  // namespace avrpilot
