/*
 * Turns raw evaluation marks into display text and tables for the evaluation viewer. markText
 * formats one mark, and markList applies it to a ", "-joined list. matchTable pivots data with one
 * mark per row into one row per game and one column per category. categoryAverages copies the
 * yearly averages in server order, and evaluationAddress builds the page address. None of the
 * functions keeps state.
 */
#include "officials/evaluation.h"

#include <QDate>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <algorithm>

namespace dz::officials {

QString markText(const QVariant& mark)
{
    if (mark.isNull())
        return {};
    bool ok = false;
    const double v = mark.toString().trimmed().toDouble(&ok);
    // Text that is not a number is shown as it is, cut to the cell length.
    if (!ok)
        return mark.toString().left(kMatchCellLength);
    // Formatting with 'f', 2 always leaves a decimal point, so the pattern strips only zeros after
    // it: 10.0 becomes "10.00" and then "10".
    return QString::number(v, 'f', 2).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

QString markList(const QString& joined)
{
    if (joined.isEmpty())
        return {};
    QStringList out;
    for (const QString& m : joined.split(QStringLiteral(", ")))
        out << markText(m);
    return out.join(QStringLiteral(", "));
}

db::Rows matchTable(const db::Rows& marks)
{
    const int game = marks.indexOf(QStringLiteral("EvalGameID"));
    const int date = marks.indexOf(QStringLiteral("datum"));
    const int supervisor = marks.indexOf(QStringLiteral("Supervisor"));
    const int categoryId = marks.indexOf(QStringLiteral("ID_Kategorija"));
    const int category = marks.indexOf(QStringLiteral("Kategorija"));
    const int mark = marks.indexOf(QStringLiteral("Ocena"));

    // Categories ordered by key; a category keeps the first name it was seen with.
    QMap<int, QString> categories;
    QList<int> games;
    QMap<int, QVector<QVariant>> heads;
    // First pass: a game's head (date, supervisor) comes from the first row seen for that game.
    for (int r = 0; r < marks.rowCount(); ++r) {
        const int id = marks.value(r, categoryId).toInt();
        if (!categories.contains(id))
            categories.insert(id, marks.value(r, category).toString());
        const int g = marks.value(r, game).toInt();
        if (!heads.contains(g)) {
            games << g;
            heads.insert(g, {g, marks.value(r, date).toDate(),
                             marks.value(r, supervisor).toString().left(kMatchCellLength)});
        }
    }
    // Example: rows for games 7, 3, 7 with categories 2 "B" and 1 "A" give rows 3 then 7, and
    // columns GameID, Date, Supervisor, A, B.
    std::sort(games.begin(), games.end());

    QStringList columns{QStringLiteral("GameID"), QStringLiteral("Date"), QStringLiteral("Supervisor")};
    QHash<int, int> columnOf;
    for (auto it = categories.cbegin(); it != categories.cend(); ++it) {
        columnOf.insert(it.key(), int(columns.size()));
        columns << it.value();
    }
    QHash<int, int> rowOf;
    QList<QVector<QVariant>> data;
    for (int g : games) {
        QVector<QVariant> row = heads.value(g);
        // Category cells start as invalid variants, so a category without a mark in a game stays
        // empty.
        row.resize(columns.size());
        rowOf.insert(g, int(data.size()));
        data << row;
    }
    // Second pass fills the cells; a second mark for the same game and category overwrites the
    // first.
    for (int r = 0; r < marks.rowCount(); ++r) {
        const int g = marks.value(r, game).toInt();
        const int c = columnOf.value(marks.value(r, categoryId).toInt());
        data[rowOf.value(g)][c] = markText(marks.value(r, mark)).left(kMatchCellLength);
    }
    return db::Rows(columns, data);
}

QList<CategoryAverage> categoryAverages(const db::Rows& yearly)
{
    QList<CategoryAverage> out;
    for (int r = 0; r < yearly.rowCount(); ++r)
        out << CategoryAverage{yearly.value(r, QStringLiteral("GlavnaKategorija")).toString(),
                               yearly.value(r, QStringLiteral("Avg_Ocena")).toDouble()};
    return out;
}

QString evaluationAddress(const QString& host, int officialId, int gameId)
{
    QString base = host;
    // Trailing slashes go first, so the appended path is not joined with a doubled slash.
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (!base.contains(QStringLiteral("://")))
        base.prepend(QStringLiteral("http://"));
    return base + QStringLiteral("/evaluation/index.php?SudijaID=%1&EvalID=%2").arg(officialId).arg(gameId);
}

} // namespace dz::officials
