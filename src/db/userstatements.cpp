/*
 * Holds the statements on user accounts (korisnici) and saveUser, which writes one account inside
 * one transaction. A save first checks that the stored row still matches what was read, then
 * refuses a login name held by another account, then inserts or updates. The rights columns come
 * from kAreas: each area names a column, and userParams binds the entry of u.rights at the same
 * index to it.
 */
#include "db/userstatements.h"

#include "core/arearights.h"
#include "db/tablestatements.h"

namespace dz::db::sql {

QString usersAll()
{
    return QStringLiteral("SELECT * FROM korisnici");
}

QString userOwn()
{
    return QStringLiteral("SELECT * FROM korisnici where KorID = :KorID");
}

QString userByLoginLocked()
{
    // The locking read makes a concurrent save of the same login name wait until this transaction
    // ends.
    return QStringLiteral("select KorID from korisnici where user = :user FOR UPDATE;");
}

QString userInsert()
{
    return QStringLiteral("INSERT INTO korisnici (User, Pass, Ime, Aktiv, level, prava, Igraci, IgraciPodaci, Licence, "
                          "Selekcije, Klubovi, Osoblje, Sudije, Zapisnicari, Podesavanja)") +
           QStringLiteral(" VALUES ") +
           QStringLiteral("(:User, :Pass, :Ime, :Aktiv, :level, :prava, :Igraci, :IgraciPodaci, :Licence, :Selekcije, "
                          ":Klubovi, :Osoblje, :Sudije, :Zapisnicari, :Podesavanja)");
}

// Pass is set only when withPassword is true, so an update without it keeps the stored digest.
QString userUpdate(bool withPassword)
{
    return QStringLiteral("UPDATE korisnici SET User = :User,") +
           (withPassword ? QStringLiteral(" Pass = :Pass,") : QString()) +
           QStringLiteral(" Ime = :Ime, Aktiv = :Aktiv, level = :level, prava = :prava,") +
           QStringLiteral(" Igraci =:Igraci, IgraciPodaci=:IgraciPodaci, Licence=:Licence, Selekcije=:Selekcije, "
                          "Klubovi=:Klubovi,") +
           QStringLiteral(" Osoblje=:Osoblje, Sudije=:Sudije, Zapisnicari=:Zapisnicari,Podesavanja =:Podesavanja") +
           QStringLiteral(" WHERE KorID = :Old_Id");
}

QString userDelete()
{
    return QStringLiteral("DELETE FROM korisnici WHERE KorID = :Id");
}

} // namespace dz::db::sql

namespace dz::db {

// u.rights[i] is bound under kAreas[i].column, so both must list areas in the same order, and
// rights must not be longer than kAreas.
Params userParams(const UserRecord& u, bool withPassword)
{
    Params p{{QStringLiteral("User"), u.user},
             {QStringLiteral("Ime"), u.name},
             {QStringLiteral("Aktiv"), u.aktiv},
             {QStringLiteral("level"), u.level},
             {QStringLiteral("prava"), u.prava}};
    if (withPassword)
        p.insert(QStringLiteral("Pass"), u.passDigest);
    for (size_t i = 0; i < u.rights.size(); ++i)
        p.insert(QLatin1String(kAreas[i].column), u.rights[i]);
    return p;
}

Result saveUser(Database& db, const UserRecord& u, int korId, bool withPassword,
                const std::function<QVariant(const QString&)>& read, UserRefusal& refusal)
{
    // Reset first, so the caller can tell a refusal from a save.
    refusal = UserRefusal::None;
    Transaction tx = db.transaction();
    if (!tx.started())
        return Result::failure(tx.error());
    // Only an existing account (korId not 0) with a read function is checked; a new account has
    // nothing stored to compare against.
    if (korId != 0 && read) {
        QStringList columns{QStringLiteral("User"),  QStringLiteral("Pass"),  QStringLiteral("Ime"),
                            QStringLiteral("Aktiv"), QStringLiteral("level"), QStringLiteral("prava")};
        for (const Area& a : kAreas)
            columns << QLatin1String(a.column);
        Stored stored = Stored::Same;
        const Result check =
            checkStored(db, {QStringLiteral("korisnici"), QStringLiteral("KorID"), columns}, korId, read, stored);
        if (!check)
            return check;
        if (stored != Stored::Same) {
            refusal = stored == Stored::Gone ? UserRefusal::Gone : UserRefusal::Changed;
            // A refusal returns an empty successful Result without finishing the transaction;
            // refusal tells the caller why nothing was written.
            return Result{};
        }
    }
    // The locking read holds back another workstation's save of the same name until this one ends.
    const Result holders = db.run(sql::userByLoginLocked(), {{QStringLiteral("user"), u.user}});
    if (!holders)
        return holders;
    // Any row held by another KorID refuses the save. For a new account (korId 0), every existing
    // row with that login name refuses it.
    for (int i = 0; i < holders.rows.rowCount(); ++i)
        if (holders.rows.value(i, 0).toInt() != korId) {
            refusal = UserRefusal::LoginTaken;
            return Result{};
        }
    // A new account is always inserted with its password digest, whatever withPassword says.
    Params p = userParams(u, korId == 0 || withPassword);
    if (korId == 0)
        return tx.finish(db.run(sql::userInsert(), p));
    p.insert(QStringLiteral("Old_Id"), korId);
    return tx.finish(db.run(sql::userUpdate(withPassword), p));
}

} // namespace dz::db
