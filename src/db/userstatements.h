#pragma once

#include "db/database.h"

#include <QString>
#include <QVariant>
#include <array>
#include <functional>

// korisnici: the users list, the save of one user and the first user of a deployment.
namespace dz::db::sql {

QString usersAll();          // every user
QString userOwn();           // :KorID
QString userByLoginLocked(); // :user, inside a transaction: keeps a second save of the name waiting
QString userInsert();
QString userUpdate(bool withPassword); // :Old_Id; :Pass only with the password
QString userDelete();                  // :Id

} // namespace dz::db::sql

namespace dz::db {


// One user's values as the save writes them.
struct UserRecord {
    QString user;       // login name, as typed
    QString name;       // full name, as typed
    QString passDigest; // written on insert, and on update when changing the password
    QVariant aktiv;     // "D" / "N"
    int level = 3;
    QString prava;
    std::array<int, 9> rights{};
};

// Parameters of userInsert() / userUpdate(); `withPassword` adds :Pass.
Params userParams(const UserRecord& u, bool withPassword);

// Why a save of a user was not made (the Result then carries no database error).
enum class UserRefusal { None, LoginTaken, Changed, Gone };

// Saves one user in a transaction. `korId` 0 inserts; otherwise updates that row, whose values as
// read are given by `read` (nullptr: no check). A login name held by any other row is refused, so
// two users never share one. `refusal` tells why nothing was written when the result is not ok
// but carries no database text.
Result saveUser(Database& db, const UserRecord& u, int korId, bool withPassword,
                const std::function<QVariant(const QString&)>& read, UserRefusal& refusal);

} // namespace dz::db
