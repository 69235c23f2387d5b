#pragma once

#include <QString>

// Statements of the officials: coaches (treneri), referees (sudije) with their seminar results
// (eval_stat) and supervisors, scorekeepers (zapisnicari), the evaluation marks and the cards.
namespace dz::db::sql {

// Coaches with their role and club names.
QString coachList();
QString coachInsert();       // :Ime, :Prezime, :Aktivan, :Suspendovan, :VaziDo, :IdUloga, :TimId
QString coachUpdate();       // the same and :Old_Id
QString coachDelete();       // :Id
QString coachPhoto();        // :Id
QString coachPhotoStore();   // :BlobValue, :Id
QString coachPhotoDelete();  // :Id

// Referees whose names match :Ime and :Prezime (LIKE).
QString refereeList();
QString refereeInsert();     // :Ime, :Prezime, :Aktivan, :Suspendovan, :e_mail, :VaziDo
QString refereeUpdate();     // the same and :Old_Id
QString refereeDelete();     // :Id
QString refereePhoto();
QString refereePhotoStore();
QString refereePhotoDelete();

// Seminar and test results of a referee in a season: :ID_Sudija, :ID_Sezona.
QString evalStatRead();
QString evalStatDelete();
QString evalStatInsert();    // and :Prvi_Seminar ... :Komentar

QString supervisorList();
QString supervisorInsert();  // :FullName, :User, :pass, :Aktiv, :e_mail
QString supervisorUpdate();  // the same and :Old_Id
QString supervisorDelete();  // :Id

QString scorekeeperList();   // :Ime, :Prezime (LIKE)
QString scorekeeperInsert(); // :Ime, :Prezime, :Aktivan, :Suspendovan, :VaziDo
QString scorekeeperUpdate(); // the same and :Old_Id
QString scorekeeperDelete();
QString scorekeeperPhoto();
QString scorekeeperPhotoStore();
QString scorekeeperPhotoDelete();

// Officials holding any position in an evaluated match of :SezonaId, with the number of such matches.
QString evaluatedOfficials();
// Counted marks of :SudijaID per category, for the games where the official was linesman ("L")
// or referee ("R"): averages, marks and supervisors joined with ", ".
QString evaluationSummary(const QString& position);
// Every mark of :SudijaId at the position, with the game it belongs to (date, supervisor).
QString evaluationMarks(const QString& position);
// One average per main category of :SudijaID at :Pozicija in :SezonaID; main categories 10 to 12
// are not marks of the official's work and stay out.
QString yearlyAverages();

// Cards: every official of the kind, without filter or order.
QString refereeCards();
QString coachCards();
QString scorekeeperCards();

} // namespace dz::db::sql
