// dazizura-demo: prints a SQL script that fills an empty registry database with a
// believable, reproducible federation (same options => byte-identical output).

#include "generator.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <QHashSeed>

#include <cstdio>
#include <ctime>

namespace {

QtMessageHandler g_defaultHandler = nullptr;

// The offscreen platform is only a font provider here; its complaint about a missing
// runtime directory would just be noise on stderr.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg && message.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    g_defaultHandler(type, context, message);
}

int usageError(const QString& message)
{
    std::fprintf(stderr, "dazizura-demo: %s\n", qPrintable(message));
    std::fprintf(stderr, "Try 'dazizura-demo --help'.\n");
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    // "Today" is the user's local date; after that the process runs on UTC, because the PDF
    // writer stamps the local zone offset into the documents.
    const QDate localToday = QDate::currentDate();
    qputenv("TZ", "UTC");
    tzset();
    // Qt's hash seed is random per process, and the PDF writer's font subsets follow hash
    // order: pin it, or the game sheets differ from run to run.
    QHashSeed::setDeterministicGlobalSeed();
    // Fonts for crests and game sheets need a GUI application, but never a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_defaultHandler = qInstallMessageHandler(quietHandler);
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("dazizura-demo"));

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Prints a SQL script (INSERTs only) that fills an empty DaziZura database with demo data.\n"
                       "Same --players, --seed and --today give byte-identical output."));
    parser.addHelpOption();
    const QCommandLineOption playersOpt(QStringLiteral("players"), QStringLiteral("Number of players (default 600)."),
                                        QStringLiteral("N"), QStringLiteral("600"));
    const QCommandLineOption seedOpt(QStringLiteral("seed"), QStringLiteral("Random seed (default 1)."),
                                     QStringLiteral("S"), QStringLiteral("1"));
    const QCommandLineOption todayOpt(QStringLiteral("today"),
                                      QStringLiteral("Reference date YYYY-MM-DD (default: the current date)."),
                                      QStringLiteral("date"));
    parser.addOption(playersOpt);
    parser.addOption(seedOpt);
    parser.addOption(todayOpt);
    if (!parser.parse(QCoreApplication::arguments()))
        return usageError(parser.errorText());
    if (parser.isSet(QStringLiteral("help")))
        parser.showHelp(0);
    if (!parser.positionalArguments().isEmpty())
        return usageError(QStringLiteral("unexpected argument '%1'").arg(parser.positionalArguments().first()));

    demo::Options options;
    bool ok = false;
    options.players = parser.value(playersOpt).toInt(&ok);
    if (!ok || options.players < 0 || options.players > 5000000)
        return usageError(QStringLiteral("--players needs a whole number from 0 to 5000000"));
    options.seed = parser.value(seedOpt).toULongLong(&ok);
    if (!ok)
        return usageError(QStringLiteral("--seed needs a non-negative whole number"));
    options.today = localToday;
    if (parser.isSet(todayOpt)) {
        const QString text = parser.value(todayOpt);
        options.today = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        if (!options.today.isValid() || text.size() != 10)
            return usageError(QStringLiteral("--today needs a date as YYYY-MM-DD, got '%1'").arg(text));
    }
    if (options.today.year() < 1960 || options.today.year() > 2200)
        return usageError(QStringLiteral("--today must lie between 1960 and 2200"));

    if (!demo::generate(options, stdout)) {
        std::fprintf(stderr, "dazizura-demo: writing the output failed\n");
        return 1;
    }
    return 0;
}
