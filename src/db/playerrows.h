#pragma once

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

class QSqlQuery;

namespace dz::db {

// Rows of the registry list, stored by column: ids and limits as integers, flags as bytes, dates as day
// numbers and text as indexes into one pool, so repeated club, league, selection and user names are kept
// once. A hundred thousand rows take a few megabytes instead of the tens a row of QVariants costs.
// Copies share the data (read-only once built).
class PlayerRows {
public:
    enum Field : int {
        IgracID, Ime, Prezime, BrojTK, DatumRodjenja, Ekipa, NazivLige, Naziv, Skracenica,
        OgranicenjeGodine_OD, OgranicenjeGodine_DO, Suspendovan, PolisaOsiguranja, StatusIzmena, ImeStat,
        LekarskiID, Sposoban, VaziOd, VaziDo, LekarskiIzmena, ImeLek, TransferID, OdlazniTransfer, TransfOd,
        TransfDo, Klub, SlikeId,
        FieldCount
    };
    enum class Kind { Int, Flag, Date, Text };

    PlayerRows();

    static QString fieldName(int field);
    static int fieldIndex(const QString& name); // -1 when unknown; case ignored
    static Kind kind(int field);

    int rowCount() const;
    bool isNull(int row, int field) const;
    QVariant value(int row, int field) const; // null QVariant for an empty value
    int intValue(int row, int field) const;   // 0 when empty
    QDate date(int row, int field) const;     // invalid when empty
    const QString& text(int row, int field) const; // null QString when empty
    int igracId(int row) const { return intValue(row, IgracID); }

    // Distinct texts held (for checks of the sharing).
    int distinctTexts() const;
    std::size_t bytes() const;

    // Reads every row of an executed forward-only query; columns are matched by name, missing ones stay
    // empty. Returns false when fetching stopped with an error (the query's lastError tells which).
    static bool read(QSqlQuery& query, PlayerRows& out);


private:
    struct Data;
    std::shared_ptr<const Data> m_d;
};

} // namespace dz::db

Q_DECLARE_METATYPE(dz::db::PlayerRows)
