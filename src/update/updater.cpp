/*
 * Runs the start-up update check and reports how far it got as an Outcome. Check::run first tests
 * that the configured site answers, through the Feedback calls echo and web. It then opens one
 * FtpSession on the edition's server folder and downloads each report template that is newer on
 * the server into the report folder. Last, it offers a newer program file, which is downloaded
 * over the running program's file with a backup beside it. A single deadline timer, made when the
 * check starts, limits every probe and the whole FTP session. Config::forProgram supplies the
 * folders and names, and Config::serverFolder supplies the remote path.
 */
#include "update/updater.h"

#include "core/session.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <algorithm>

namespace dz::update {

const QStringList& templateNames()
{
    // A function-local static is built once, on the first call, and is thread-safe since C++11;
    // every later call returns the same list.
    static const QStringList names = reportTemplateNames();
    return names;
}

// The edition gives default program and backup names. When the running executable's own file name
// can be read, that name replaces them, so the backup for a running file named "app" becomes
// "app.bak".
Config Config::forProgram(Edition e, int messageLanguage, const UpdateDeployment& d)
{
    Config c;
    c.edition = e;
    c.messageLanguage = messageLanguage;
    c.deployment = d;
    c.saveFolder = defaultReportFolder();
    c.programFolder = QCoreApplication::applicationDirPath();
    c.programFile = programFileName(e);
    c.programBackup = programBackupName(e);
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    if (!self.isEmpty()) {
        c.localProgram = self;
        c.programBackup = self + QStringLiteral(".bak");
    }
    return c;
}

QString Config::serverFolder() const
{
    // Trailing slashes are stripped so that exactly one '/' joins the parts: "/srv//" becomes
    // "/srv/public_html/update/<edition folder>". An empty top folder leaves the relative path
    // "public_html/update/...".
    QString top = deployment.topFolder;
    while (top.endsWith(QLatin1Char('/')))
        top.chop(1);
    const QString below = QStringLiteral("public_html/update/") + QString::fromLatin1(editionInfo(edition).updateFolder);
    return top.isEmpty() ? below : top + QLatin1Char('/') + below;
}

namespace {
class Check {
public:
    // The deadline starts when the Check is built and is never shorter than 1 ms, so a zero or
    // negative total limit expires at once instead of running forever.
    Check(const Config& c, Feedback& f) : m_c(c), m_f(f), m_deadline(qMax(1, c.limits.totalMs)) {}

    Outcome run();

private:
    // messageLanguage 0 picks the Serbian text; any other value picks the English one.
    QString msg(const char* sr, const char* en) const
    {
        return QString::fromUtf8(m_c.messageLanguage == 0 ? sr : en);
    }
    // Each probe gets what is left of the overall deadline, capped at the probe limit and never
    // below 1 ms. With 300 ms left and probeMs 2000 it gets 300; with 0 left it gets 1. A negative
    // remaining time falls back to the full probe limit.
    int probeTime() const
    {
        const qint64 left = m_deadline.remainingTime();
        return int(left < 0 ? m_c.limits.probeMs : std::clamp<qint64>(left, 1, qint64(m_c.limits.probeMs)));
    }
    // Takes the outcome by value, so templates already listed in refreshed stay in the failed
    // outcome that is returned. The error is also shown through Feedback, unlike the silent
    // Unreachable and NoServer endings.
    Outcome fail(Outcome o, const QString& text)
    {
        o.ending = Outcome::Failed;
        o.error = text;
        m_f.error(text);
        return o;
    }
    // The time of a listed file, asked of the server when the listing had none.
    bool known(FtpSession& ftp, RemoteFile& f, QString& error)
    {
        // Both a valid time and a non-negative size must be known; otherwise the server is asked,
        // which costs one round trip on the shared session.
        if (f.modified.isValid() && f.size >= 0)
            return true;
        const FtpStatus st = ftp.stat(m_c.serverFolder(), f);
        error = st.error;
        return st.ok;
    }

    const Config& m_c;
    Feedback& m_f;
    QDeadlineTimer m_deadline;
};

Outcome Check::run()
{
    // A default Outcome ends as Unreachable, so each early `return out` before the FTP step
    // reports an unreachable site without any message.
    Outcome out;
    const UpdateDeployment& d = m_c.deployment;
    if (d.site.isEmpty() || d.ftpHost.isEmpty())
        return out; // no update site configured

    // The site may carry a port; the echo test knocks there and the web test asks for the page there.
    const QUrl site(QStringLiteral("http://") + d.site);
    const QString host = site.host();
    const int port = site.port(80);
    int answered = 0;
    // At most four echo attempts are made, and three answers are needed. After attempt i, 3 - i
    // attempts remain, so two misses in a row (0 answered + 2 left) end the loop early. The loop
    // also stops once three answers arrive or the deadline passes.
    for (int i = 0; i < 4 && answered < 3 && !m_deadline.hasExpired(); ++i) {
        if (m_f.echo(host, port, probeTime()))
            ++answered;
        if (answered + (3 - i) < 3)
            break; // three answers are out of reach
    }
    if (answered < 3)
        return out;

    QString clientError;
    const bool webPassed = m_f.web(QStringLiteral("http://%1/CheckNET.php").arg(d.site), probeTime(), clientError);
    // A failure of the HTTP client itself is shown as an error, while a page that merely fails the
    // test ends silently as Unreachable.
    if (!clientError.isEmpty())
        return fail(out, clientError);
    if (!webPassed)
        return out;

    m_f.status(msg("Povezivanje sa serverom %1 ...", "Connecting to %1 ...").arg(d.ftpHost));
    // The session shares m_deadline, so time spent on the probes shortens what the FTP steps may
    // use.
    FtpSession ftp(d.ftpHost, d.ftpUser, d.ftpPassword, m_c.limits, m_deadline);
    const FtpStatus connected = ftp.connect();
    if (!connected.ok) {
        out.ending = Outcome::NoServer;
        out.error = connected.error;
        qWarning("update server not reached: %s", qPrintable(connected.error));
        return out;
    }

    m_f.status(msg("Citanje foldera za azuriranje ...", "Reading the update folder ..."));
    QList<RemoteFile> listing;
    const FtpStatus listed = ftp.list(m_c.serverFolder(), listing);
    if (!listed.ok)
        return fail(out, listed.error);

    // The report folder is created when it is missing. A folder that cannot be created fails the
    // whole check before any download.
    if (!QDir().mkpath(m_c.saveFolder))
        return fail(out, msg("Folder %1 ne moze da se napravi.", "Folder %1 cannot be created.").arg(m_c.saveFolder));
    const QDir saveDir(m_c.saveFolder);
    // Templates are handled in templateNames order. Names absent from the listing are skipped, and
    // the first stat or download error stops the loop.
    for (const QString& name : templateNames()) {
        const RemoteFile* listed = findFile(listing, name);
        if (!listed)
            continue;
        RemoteFile remote = *listed;
        QString error;
        if (!known(ftp, remote, error))
            return fail(out, error);
        const QString local = saveDir.filePath(name);
        const QFileInfo info(local);
        // A missing local file is compared as an invalid QDateTime, so the decision for a first
        // download rests with serverIsNewer.
        if (!serverIsNewer(info.exists() ? info.lastModified() : QDateTime(), remote.modified))
            continue;
        m_f.status(msg("Preuzimanje %1 ...", "Downloading %1 ...").arg(name));
        const FtpStatus got = ftp.download(m_c.serverFolder(), remote, Placement{local, {}, false});
        if (!got.ok)
            return fail(out, got.error);
        out.refreshed.append(name);
    }

    // Current is set before the program step, so every later silent return reports the templates
    // as checked.
    out.ending = Outcome::Current;
    const RemoteFile* listedProgram = findFile(listing, m_c.programFile);
    if (!listedProgram)
        return out;
    RemoteFile program = *listedProgram;
    QString error;
    if (!known(ftp, program, error))
        return fail(out, error);
    const QDir programDir(m_c.programFolder);
    const QString programPath = programDir.filePath(m_c.localProgram.isEmpty() ? m_c.programFile : m_c.localProgram);
    const QFileInfo localProgram(programPath);
    // A program installed by the system's package manager (a folder this user cannot write) is updated
    // by the package manager, not replaced underneath it.
    if (!QFileInfo(m_c.programFolder).isWritable())
        return out;
    m_f.status(QStringLiteral("Checking for update...."));
    m_f.pause(200);
    // The writability check above runs first, so a read-only install never reaches the prompt or
    // the download.
    if (!serverIsNewer(localProgram.exists() ? localProgram.lastModified() : QDateTime(), program.modified))
        return out;
    if (!m_f.confirmDownload(QStringLiteral("Download???"))) {
        out.ending = Outcome::Declined;
        return out;
    }
    m_f.status(QStringLiteral("Downloading ............"));
    m_f.pause(200);
    m_f.progressShown(program.size);
    // Unlike the templates, the program's placement names a backup path in the program folder.
    // Download progress is forwarded to Feedback chunk by chunk.
    const FtpStatus got = ftp.download(m_c.serverFolder(), program,
                                       Placement{programPath, programDir.filePath(m_c.programBackup), true},
                                       [this](qint64 done) { m_f.progress(done); });
    if (!got.ok) {
        m_f.progressHidden();
        return fail(out, got.error);
    }
    m_f.pause(200);
    // The caller is expected to start out.program with startProgram and end the running process.
    out.ending = Outcome::Restart;
    out.program = programPath;
    return out;
}
} // namespace

Outcome runCheck(const Config& config, Feedback& feedback)
{
    // A fresh Check per call means each run gets its own deadline, counted from this call.
    return Check(config, feedback).run();
}

bool startProgram(const QString& path)
{
    // The program starts without arguments, with its own folder as the working directory, and it
    // outlives this process.
    return QProcess::startDetached(path, {}, QFileInfo(path).absolutePath());
}

} // namespace dz::update
