#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The statements of a player's season registrations, medical examinations and transfers.
namespace dz::db::sql {

// Registrations of one player in one season (:Id, :SezonaID), one row per registration.
QString statusList();
QString statusInsert();
QString statusUpdate(); // every written column but Stranac and SezonaID; :Old_Id
// The selections and the clubs of one league (:IDLiga).
QString selectionsOfLeague();
QString clubsOfLeague();

// Examinations of one player entered in one season (:Id, :SezonaID).
QString medicalList();
QString medicalInsert();
QString medicalUpdate(); // :Old_Id

// Transfers of one player, every season (:Id).
QString transferList();
QString transferInsert();

// The statement with integer placeholders written in as numbers (lists whose reader takes no parameters).
QString withNumbers(QString sql, const QList<QPair<QString, int>>& values);

} // namespace dz::db::sql
