/*
 * Ties the about window to its facts: Show creates the dialog on first use, starts the version
 * query and fills the text, and the query's answer fills it again. Facts and Report read the
 * catalogue and the record anew at each call, so the copied text can be newer than what the box
 * shows.
 */
#include "app/about_presenter.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>

#include "app/about_dialog.h"
#include "shell/program_version.h"

namespace avrpilot {

namespace {

// A folder or file as the user finds it: whole, in the system's own separators.
QString Shown(const QString& path) {
    // An empty path stays empty so that the box reads 未知; absoluteFilePath is not defined for one.
    return path.isEmpty() ? path : QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

}  // namespace

// avrdude_ takes the folder from sources_, which is declared before it and so already filled; the
// parameter has been moved from by then.
AboutPresenter::AboutPresenter(QWidget& window, AboutSources sources)
    : window_(window), sources_(std::move(sources)), avrdude_(sources_.runFolder) {
    connect(&avrdude_, &AvrdudeVersionQuery::answered, this, [this] {
        if (dialog_) dialog_->ShowFacts(Facts());
    });
}

// The dialog is also a child of the window. If the window went first, the QPointer is null and
// this deletes nothing.
AboutPresenter::~AboutPresenter() { delete dialog_.data(); }

AboutDialog* AboutPresenter::dialog() const { return dialog_.data(); }

AboutFacts AboutPresenter::Facts() const {
    AboutFacts facts;
    facts.programVersion = QString::fromLatin1(kProgramVersion);
    facts.qtVersion = QString::fromLatin1(qVersion());
    facts.avrdude = avrdude_.version();
    facts.catalogue = ReadCatalogueFacts(sources_.catalogPath);
    facts.system = SystemDescription();
    facts.runFolder = Shown(sources_.runFolder);
    facts.dataFolder = Shown(sources_.dataFolder);
    facts.catalogPath = Shown(sources_.catalogPath);
    return facts;
}

QString AboutPresenter::Report() const {
    return AboutReport(Facts(), ReadLastRunRecord(sources_.runRecordPath));
}

void AboutPresenter::Show() {
    if (!dialog_) {
        dialog_ = new AboutDialog(&window_);
        connect(&dialog_->copyButton(), &QPushButton::clicked, this,
                [this] { QGuiApplication::clipboard()->setText(Report()); });
    }
    // Ask does nothing after the first call, so reopening the box shows the version already found.
    avrdude_.Ask();
    dialog_->ShowFacts(Facts());
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

}  // namespace avrpilot
