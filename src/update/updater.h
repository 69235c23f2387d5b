#pragma once

#include "core/edition.h"
#include "update/ftpsession.h"

#include <QStringList>
#include <functional>

namespace dz::update {

// The report templates kept current in the report folder, in the order they are checked.
const QStringList& templateNames();

struct Config {
    Edition edition = Edition::Brem;
    int messageLanguage = 1; // 0 Serbian, 1 English
    UpdateDeployment deployment;
    QString saveFolder;      // the report folder
    QString programFolder;   // the running program's folder
    QString programFile;     // the name looked for on the server (and locally when localProgram is empty)
    QString programBackup;
    // The running program's own file name: an installed program is rarely named like the server's file.
    QString localProgram;
    Limits limits;

    // The running program's folders and names for this edition.
    static Config forProgram(Edition e, int messageLanguage, const UpdateDeployment& d);
    // The server folder: top folder, public_html/update/, the edition's folder.
    QString serverFolder() const;
};

// What the check shows and asks while it runs (the splash and its message boxes in the program).
class Feedback {
public:
    virtual ~Feedback() = default;
    // One echo attempt at the site's host: answered or not.
    virtual bool echo(const QString& host, int port, int timeoutMs) = 0;
    // Web test of a page: passed or not; the HTTP client's own failure comes back as its text.
    virtual bool web(const QString& url, int timeoutMs, QString& clientError) = 0;
    virtual void status(const QString& text) = 0;
    virtual void progressShown(qint64 maximum) = 0;
    virtual void progress(qint64 done) = 0;
    virtual void progressHidden() = 0;
    virtual bool confirmDownload(const QString& text) = 0;
    virtual void error(const QString& text) = 0;
    // Shows what was set so far, then waits.
    virtual void pause(int ms) = 0;
};

struct Outcome {
    enum Ending {
        Unreachable, // a reachability test failed: nothing said
        NoServer,    // the FTP server did not take the connection: nothing said
        Failed,      // a later step failed; its error was shown
        Current,     // templates refreshed where needed; no newer program
        Declined,    // a newer program was offered and declined
        Restart,     // the new program file is in place: start it and end this one
    };
    Ending ending = Unreachable;
    QStringList refreshed; // templates replaced, by local name
    QString program;       // the new program file (Restart)
    QString error;
};

// The check that runs once at each start before the main window exists.
Outcome runCheck(const Config& config, Feedback& feedback);

// Starts the program file in its own folder, detached from this process.
bool startProgram(const QString& path);

} // namespace dz::update
