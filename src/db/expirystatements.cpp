/*
 * Builds the expiry radar from two statements, both limited to end dates on or before the
 * horizon's last day. The first reads the latest examination of each player registered in the
 * season. The second reads the cards of active coaches, referees and scorekeepers. readExpiring
 * binds both statements and turns their rows into ExpiryItem values. It keeps only the items that
 * matchday::expiryBand places in a non-negative band and sorts them for display. holderText,
 * expiryColumns and expiryCells render an item as an 8-column row in Serbian (language 0) or
 * English.
 */
#include "db/expirystatements.h"

#include <algorithm>

namespace dz::db {

namespace sql {

// "Latest" means the highest LekarskiPregledID. A NULL VaziDo is included, and such an examination
// is counted as expired. DISTINCT collapses identical rows, such as two registrations of one
// player in one club in the same season; rows for different clubs stay separate.
QString expiringMedicals(bool team)
{
    // The latest examination of every player in one grouped pass over the examinations' index, then
    // only the expiring ones joined to the season's registrations (not a lookup per registration).
    QString s = QStringLiteral(
        "SELECT DISTINCT `igraci`.`IgracID`, `igraci`.`Ime`, `igraci`.`Prezime`, `igracistatus`.`IdTima`, "
        "`timovi`.`Naziv` AS `Ekipa`, `QL`.`VaziDo` "
        "FROM (SELECT `IgracID`, MAX(`LekarskiPregledID`) AS `Zadnji` FROM `lekarskipregledi` GROUP BY `IgracID`) `M` "
        "INNER JOIN `lekarskipregledi` `QL` ON `QL`.`LekarskiPregledID` = `M`.`Zadnji` "
        "INNER JOIN `igracistatus` ON `igracistatus`.`IgracID` = `M`.`IgracID` AND `igracistatus`.`SezonaID` = :SezonaID "
        "INNER JOIN `igraci` ON `igraci`.`IgracID` = `M`.`IgracID` "
        "LEFT JOIN `timovi` ON `timovi`.`TimID` = `igracistatus`.`IdTima` "
        "WHERE (`QL`.`VaziDo` IS NULL OR `QL`.`VaziDo` <= :Granica)");
    if (team)
        s += QStringLiteral(" AND `igracistatus`.`IdTima` = :Tim");
    return s;
}

// Vrsta tags the source table: 1 for coaches, 2 for referees and 3 for scorekeepers. The later
// UNION parts take their column names from the first SELECT and fill IdTima with 0 and Ekipa with
// NULL.
QString expiringCards(bool team)
{
    // Inactive officials carry no card worth renewing; a card without an end date has no expiry.
    const auto cond = [](const char* table) {
        return QStringLiteral("`%1`.`VaziDo` IS NOT NULL AND `%1`.`VaziDo` <= :Granica AND `%1`.`Aktivan` <> 0")
            .arg(QLatin1String(table));
    };
    QString s = QStringLiteral("SELECT 1 AS `Vrsta`, `treneri`.`Id`, `treneri`.`Ime`, `treneri`.`Prezime`, "
                               "`treneri`.`TimId` AS `IdTima`, `timovi`.`Naziv` AS `Ekipa`, `treneri`.`VaziDo` "
                               "FROM `treneri` LEFT JOIN `timovi` ON `timovi`.`TimID` = `treneri`.`TimId` WHERE ") +
                cond("treneri");
    // For one club only coaches are returned, because referees and scorekeepers carry no club.
    if (team)
        return s + QStringLiteral(" AND `treneri`.`TimId` = :Tim");
    s += QStringLiteral(" UNION ALL SELECT 2, `Id`, `Ime`, `Prezime`, 0, NULL, `VaziDo` FROM `sudije` WHERE ") +
         cond("sudije");
    s += QStringLiteral(" UNION ALL SELECT 3, `Id`, `Ime`, `Prezime`, 0, NULL, `VaziDo` FROM `zapisnicari` WHERE ") +
         cond("zapisnicari");
    return s;
}

} // namespace sql

// Gives one Due per item, in the items' order.
std::vector<matchday::Due> ExpiryReport::due() const
{
    std::vector<matchday::Due> d;
    d.reserve(items.size());
    for (const ExpiryItem& i : items)
        d.push_back({i.document, i.band});
    return d;
}

ExpiryReport readExpiring(Database& db, const ExpiryQuery& q)
{
    ExpiryReport r;
    // Rejects a bad reference day or a negative horizon before any statement is sent.
    if (!q.reference.isValid() || q.horizon < 0) {
        r.error = QStringLiteral("invalid reference day or horizon");
        return r;
    }
    // :Granica is the last day of the horizon; for example, reference 1 June with horizon 30 gives
    // 1 July.
    Params p{{QStringLiteral("SezonaID"), q.seasonId}, {QStringLiteral("Granica"), q.reference.addDays(q.horizon)}};
    if (q.teamId > 0)
        p.insert(QStringLiteral("Tim"), q.teamId);
    const Result medicals = db.run(sql::expiringMedicals(q.teamId > 0), p);
    if (!medicals.ok) {
        r.error = medicals.error;
        return r;
    }
    // The cards statement has no :SezonaID, so only :Granica and, for one club, :Tim remain.
    p.remove(QStringLiteral("SezonaID"));
    const Result cards = db.run(sql::expiringCards(q.teamId > 0), p);
    if (!cards.ok) {
        r.error = cards.error;
        return r;
    }
    const auto add = [&r, &q](const Rows& rows, bool medical) {
        for (int i = 0; i < rows.rowCount(); ++i) {
            ExpiryItem it;
            it.document = medical ? matchday::Document::Medical : matchday::Document::Card;
            if (!medical) {
                const int kind = rows.value(i, QStringLiteral("Vrsta")).toInt();
                // Any Vrsta other than 1 or 2 is taken as a scorekeeper.
                it.holder = kind == 1 ? Holder::Coach : kind == 2 ? Holder::Referee : Holder::Scorekeeper;
            }
            it.id = rows.value(i, medical ? QStringLiteral("IgracID") : QStringLiteral("Id")).toLongLong();
            it.firstName = rows.value(i, QStringLiteral("Ime")).toString();
            it.lastName = rows.value(i, QStringLiteral("Prezime")).toString();
            it.teamId = rows.value(i, QStringLiteral("IdTima")).toInt();
            it.team = rows.value(i, QStringLiteral("Ekipa")).toString();
            it.validUntil = rows.value(i, QStringLiteral("VaziDo")).toDate();
            it.band = matchday::expiryBand(it.validUntil, q.reference, q.horizon);
            // An item is kept only when expiryBand gives a band of 0 or more.
            if (it.band >= 0)
                r.items.push_back(std::move(it));
        }
    };
    add(medicals.rows, true);
    add(cards.rows, false);
    // Equal team, band and names keep their insertion order, so such medicals stay ahead of cards.
    std::stable_sort(r.items.begin(), r.items.end(), [](const ExpiryItem& a, const ExpiryItem& b) {
        if (a.team != b.team)
            return a.team.localeAwareCompare(b.team) < 0;
        if (a.band != b.band)
            return a.band < b.band;
        if (a.lastName != b.lastName)
            return a.lastName.localeAwareCompare(b.lastName) < 0;
        return a.firstName.localeAwareCompare(b.firstName) < 0;
    });
    r.ok = true;
    return r;
}

QString holderText(Holder h, int language)
{
    const bool sr = language == 0;
    switch (h) {
    case Holder::Player: return sr ? QStringLiteral("Igrac") : QStringLiteral("Player");
    case Holder::Coach: return sr ? QStringLiteral("Trener") : QStringLiteral("Coach");
    case Holder::Referee: return sr ? QStringLiteral("Sudija") : QStringLiteral("Referee");
    case Holder::Scorekeeper: return sr ? QStringLiteral("Zapisnicar") : QStringLiteral("Scorekeeper");
    }
    return {};
}

QStringList expiryColumns(int language)
{
    if (language == 0)
        return {QStringLiteral("Ekipa"), QStringLiteral("Istice"), QStringLiteral("Dokument"), QStringLiteral("Osoba"),
                QStringLiteral("Id"), QStringLiteral("Prezime"), QStringLiteral("Ime"), QStringLiteral("Vazi do")};
    return {QStringLiteral("Team"), QStringLiteral("Due"), QStringLiteral("Document"), QStringLiteral("Holder"),
            QStringLiteral("Id"), QStringLiteral("Last Name"), QStringLiteral("First Name"),
            QStringLiteral("Valid Until")};
}

std::vector<QVariant> expiryCells(const ExpiryItem& item, int language)
{
    const bool sr = language == 0;
    // Band 0 reads "expired"; any other band reads as a number of days, for example band 7 gives
    // "within 7 days".
    const QString due = item.band == 0 ? (sr ? QStringLiteral("isteklo") : QStringLiteral("expired"))
                                       : (sr ? QStringLiteral("za %1 dana") : QStringLiteral("within %1 days"))
                                             .arg(item.band);
    const QString doc = item.document == matchday::Document::Medical
                            ? (sr ? QStringLiteral("Lekarski") : QStringLiteral("Medical"))
                            : (sr ? QStringLiteral("Kartica") : QStringLiteral("Card"));
    return {item.team,
            due,
            doc,
            holderText(item.holder, language),
            item.id,
            item.lastName,
            item.firstName,
            item.validUntil.isValid() ? QVariant(item.validUntil) : QVariant()};
}

} // namespace dz::db
