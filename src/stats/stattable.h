#pragma once

#include <QLocale>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <vector>

namespace dz::stats {

// One computed statistics table: field names in order, rows of values and the current sort
// ("P DESC"). Both computations of a table fill this same type, so they can be compared as a whole.
struct Table {
    QStringList fields;
    std::vector<std::vector<QVariant>> rows;
    QString sortSpec;

    int fieldIndex(const QString& field) const { return int(fields.indexOf(field)); }
    bool operator==(const Table&) const = default;
};

// Filters of the statistics pages; season and league are always set, selection 0 means any.
struct Filter {
    int seasonId = 0;
    int selectionId = 0;
    int leagueId = 0;
    QString name; // part of a player's or club's name; empty matches all
};

// Reports progress: `begin(n)` once with the count of steps, then `step()` per step. Either may be empty.
struct Progress {
    std::function<void(int)> begin;
    std::function<void()> step;
    void start(int n) const { if (begin) begin(n); }
    void advance() const { if (step) step(); }
};

// Texts of the tables are cut to this length, as the on-screen tables hold them.
constexpr int TextLimit = 20;
QVariant cutText(const QVariant& v, int limit = TextLimit);

// Sorts stably by one field; rows with equal values keep their order. "Sav" and "TOI" are shown as
// text but sort by the number they show; other fields by their value (numbers as numbers).
void sortTable(Table& t, const QString& field, bool descending);
// Title click: ascending unless the table is sorted by exactly "<field> ASC", then descending.
void toggleSort(Table& t, const QString& field);

// Titles of a table's columns as shown: the player's name and the club column carry the given texts.
QStringList shownTitles(const QStringList& fields, const QString& nameTitle, const QString& clubTitle);

// Save percentage as shown: two decimals in the locale's notation and "%"; "0,00%"-style when no shots.
QString savePercent(int saves, int shots, const QLocale& locale);
// The number a save percentage shows (91,67% -> 91.67), for sorting.
double savePercentKey(const QString& text);

} // namespace dz::stats
