// The fuzz target's inputs without the fuzzer: thousands of mutated templates through the reader and
// the layout; every one is either read or refused with a message, none crashes.
#include "fuzz/fuzzone.h"

#include <QFile>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTest>

namespace {

QByteArray readFixture(const char* name)
{
    QFile f(QStringLiteral(DZ_REPORT_FIXTURES "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Pieces a hostile or broken template is made of.
const char* const kTokens[] = {
    "<!DOCTYPE x [<!ENTITY a \"aaaa\">]>", "&a;", "&#0;", "&#x110000;", "<![CDATA[", "]]>", "<TfrxMasterData Height=\"20\" RowCount=\"999\">",
    "</TfrxMasterData>", "<TfrxReportPage PaperWidth=\"1\" PaperHeight=\"1\">", "Height=\"1e308\"", "Width=\"-1e308\"",
    "Columns=\"100\"", "ColumnWidth=\"0\"", "ColumnGap=\"-50\"", "Text=\"[[[[[[[[\"", "Text=\"[Page#][TotalPages#]\"",
    "Picture.PropData=\"89504E470D0A1A0A0000000D49484452FFFFFFFFFFFFFFFF\"", "Font.Height=\"-99999\"", "<a><a><a><a>",
    "\xC3\x28", "\xFF\xFE", "\0", "Rotation=\"90\"", "StartNewPage=\"True\"", "DataSetName=\"DataSetCliente\"",
};

QByteArray mutate(const QByteArray& seed, QRandomGenerator& rng)
{
    QByteArray b = seed;
    const int steps = 1 + int(rng.bounded(4));
    for (int s = 0; s < steps && !b.isEmpty(); ++s) {
        const qsizetype at = qsizetype(rng.bounded(quint32(b.size())));
        switch (rng.bounded(6)) {
        case 0: // flip bytes
            for (int i = 0; i < 4 && at + i < b.size(); ++i)
                b[at + i] = char(rng.bounded(256));
            break;
        case 1: // cut
            b.truncate(at);
            break;
        case 2: { // drop a slice
            b.remove(at, qsizetype(rng.bounded(200)));
            break;
        }
        case 3: { // repeat a slice
            const QByteArray slice = b.mid(at, qsizetype(rng.bounded(400)));
            b.insert(qsizetype(rng.bounded(quint32(b.size()))), slice);
            break;
        }
        default: { // insert a token
            const char* t = kTokens[rng.bounded(quint32(std::size(kTokens)))];
            b.insert(at, QByteArray(t, t[0] ? qsizetype(strlen(t)) : 1));
            break;
        }
        }
    }
    return b;
}

} // namespace

class TestReportFuzz : public QObject {
    Q_OBJECT
private slots:
    void mutatedFixtures()
    {
        // The small fixture mutated often; the large one (with charts and a big picture) less.
        const QByteArray small = readFixture("rptCliente.fr3");
        const QByteArray large = readFixture("rptLocalidadesIBGE.fr3");
        QVERIFY(!small.isEmpty() && !large.isEmpty());
        QRandomGenerator rng(20261212);
        int accepted = 0, refused = 0;
        const int runs = qEnvironmentVariableIntValue("DZ_FUZZ_RUNS") > 0 ? qEnvironmentVariableIntValue("DZ_FUZZ_RUNS")
                                                                           : 3000;
        for (int i = 0; i < runs; ++i) {
            const QByteArray input = mutate(i % 100 == 0 ? large : small, rng);
            const bool paint = i % 50 == 0;
            if (!fuzzOne(input, paint))
                QFAIL(qPrintable(QStringLiteral("input %1 refused without a message").arg(i)));
            if (dz::reports::readTemplate(input).ok)
                ++accepted;
            else
                ++refused;
        }
        // Both paths were exercised.
        QVERIFY(accepted > 100);
        QVERIFY(refused > 100);
    }
};

QTEST_MAIN(TestReportFuzz)
#include "test_reportfuzz.moc"
