<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="sr_RS">
<context>
    <name>Lng</name>
    <message>
        <source>Aktiv</source>
        <comment>LngAktiv</comment>
        <translation>Active</translation>
    </message>
    <message>
        <source>Aktivan</source>
        <comment>LngAktivan</comment>
        <translation>Active</translation>
    </message>
    <message>
        <source>BrGolova</source>
        <comment>LngBrGolova</comment>
        <translation># Goals</translation>
    </message>
    <message>
        <source>Broj Dresa</source>
        <comment>LngBroj</comment>
        <translation>Jearsy No</translation>
    </message>
    <message>
        <source>Broj Licence</source>
        <comment>LngBrojLicence</comment>
        <translation>No Licence</translation>
    </message>
    <message>
        <source>BrojTK</source>
        <comment>LngBrojtk</comment>
        <translation>NoTK</translation>
    </message>
    <message>
        <source>Br.Utakmice</source>
        <comment>LngBrUtakmice</comment>
        <translation>Game No</translation>
    </message>
    <message>
        <source>Datum Rodjenja</source>
        <comment>LngDatRodjenja</comment>
        <translation>Date of Birth</translation>
    </message>
    <message>
        <source>Datum</source>
        <comment>LngDatum</comment>
        <translation>Date</translation>
    </message>
    <message>
        <source>Dolazi iz kluba</source>
        <comment>LngDolaziuklub</comment>
        <translation>Comming from Club</translation>
    </message>
    <message>
        <source>Domacin</source>
        <comment>LngDomacin</comment>
        <translation>Home Team</translation>
    </message>
    <message>
        <source>Ekipa</source>
        <comment>LngEkipa</comment>
        <translation>Team</translation>
    </message>
    <message>
        <source>Funkcija</source>
        <comment>LngFunkc</comment>
        <translation>Function</translation>
    </message>
    <message>
        <source>Godine Do</source>
        <comment>LngGodineDo</comment>
        <translation>Years Until</translation>
    </message>
    <message>
        <source>Gost</source>
        <comment>LngGost</comment>
        <translation>Visiting Team</translation>
    </message>
    <message>
        <source>Ime</source>
        <comment>LngIme</comment>
        <translation>First Name</translation>
    </message>
    <message>
        <source>Izmena Lekarski</source>
        <comment>LngIzmenaLek</comment>
        <translation>Change Medic</translation>
    </message>
    <message>
        <source>Izmena Status</source>
        <comment>LngIzmenaStat</comment>
        <translation>Change Status</translation>
    </message>
    <message>
        <source>Klub</source>
        <comment>LngKlub</comment>
        <translation>Club</translation>
    </message>
    <message>
        <source>Lekarski</source>
        <comment>LngLekarski</comment>
        <translation>Medical</translation>
    </message>
    <message>
        <source>LekarskiID</source>
        <comment>LngLekarskiID</comment>
        <translation>MedicalID</translation>
    </message>
    <message>
        <source>Liga</source>
        <comment>LngLiga</comment>
        <translation>League</translation>
    </message>
    <message>
        <source>Mesto</source>
        <comment>LngMesto</comment>
        <translation>City</translation>
    </message>
    <message>
        <source>Napomena</source>
        <comment>LngNapomena</comment>
        <translation>Report</translation>
    </message>
    <message>
        <source>Naziv</source>
        <comment>LngNaziv</comment>
        <translation>Name</translation>
    </message>
    <message>
        <source>Naziv Lige</source>
        <comment>LngNazivLige</comment>
        <translation>League</translation>
    </message>
    <message>
        <source>Odlazi u sledeci klub</source>
        <comment>LngOdlaziuklub</comment>
        <translation>Leaving to Club</translation>
    </message>
    <message>
        <source>OdlazniTransfer</source>
        <comment>LngOdlazniTransfer</comment>
        <translation>Transfer to Club</translation>
    </message>
    <message>
        <source>Polisa Oiguranja</source>
        <comment>LngPolisaOiguranja</comment>
        <translation>Ensurance Policy</translation>
    </message>
    <message>
        <source>Postanski Broj</source>
        <comment>LngPostBroj</comment>
        <translation>ZIP Code</translation>
    </message>
    <message>
        <source>Prava</source>
        <comment>LngPrava</comment>
        <translation>Level</translation>
    </message>
    <message>
        <source>Prezime</source>
        <comment>LngPrezime</comment>
        <translation>Last Name</translation>
    </message>
    <message>
        <source>Rezultat</source>
        <comment>LngRezultat</comment>
        <translation>Finale Score</translation>
    </message>
    <message>
        <source>Selekcija</source>
        <comment>LngSelekcija</comment>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Skracenica</source>
        <comment>LngSkracenica</comment>
        <translation>Short</translation>
    </message>
    <message>
        <source>Sposoban</source>
        <comment>LngSposoban</comment>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Stranac</source>
        <comment>LngStranac</comment>
        <translation>Forener</translation>
    </message>
    <message>
        <source>Suspendovan</source>
        <comment>LngSuspendovan</comment>
        <translation>Suspended</translation>
    </message>
    <message>
        <source>Takmicenje</source>
        <comment>LngTakmicenje</comment>
        <translation>Competition</translation>
    </message>
    <message>
        <source>Transfer</source>
        <comment>LngTransfer</comment>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Uloga</source>
        <comment>LngUloga</comment>
        <translation>Function</translation>
    </message>
    <message>
        <source>User</source>
        <comment>LngUser</comment>
        <translation>User</translation>
    </message>
    <message>
        <source>Vazi Do</source>
        <comment>LngVaziDo</comment>
        <translation>Valid until</translation>
    </message>
    <message>
        <source>Vazi Od</source>
        <comment>LngVaziOd</comment>
        <translation>Valid from</translation>
    </message>
</context>
<context>
    <name>dz::ClubsTab</name>
    <message>
        <source>Naziv</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Skraceni naziv</source>
        <translation>Short Name</translation>
    </message>
    <message>
        <source>Adresa</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>Mesto</source>
        <translation>City</translation>
    </message>
    <message>
        <source>Drzava</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Odgovorno Lice</source>
        <translation>Manager</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Fax</source>
        <translation>Fax</translation>
    </message>
    <message>
        <source>Hala</source>
        <translation>Ice Ring</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Load Image</translation>
    </message>
    <message>
        <source> Save Sliku</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>Aktivan</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>League</translation>
    </message>
    <message>
        <source>Klubovi</source>
        <translation>Teams</translation>
    </message>
</context>
<context>
    <name>dz::CoachesTab</name>
    <message>
        <source>Osoblje</source>
        <translation>Team Staff</translation>
    </message>
    <message>
        <source>Ime</source>
        <translation>Given Name</translation>
    </message>
    <message>
        <source>Prezime</source>
        <translation>Family Name</translation>
    </message>
    <message>
        <source>Aktivan</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Suspendovan</source>
        <translation>Suspended</translation>
    </message>
    <message>
        <source>Funkcija</source>
        <translation>Function</translation>
    </message>
    <message>
        <source>Tim</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Vazi Do</source>
        <translation>Valid until</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Load Image</translation>
    </message>
    <message>
        <source> Save Sliku</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Delete Image</translation>
    </message>
</context>
<context>
    <name>dz::CodeListsTab</name>
    <message>
        <source>Mesta</source>
        <translation>Places</translation>
    </message>
    <message>
        <source>Drzave</source>
        <translation>Country</translation>
    </message>
    <message>
        <source>Pozicije</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Kat. Osoblja</source>
        <translation>Team Staff Category</translation>
    </message>
    <message>
        <source>Podesavanja</source>
        <translation>Settings</translation>
    </message>
</context>
<context>
    <name>dz::EvaluationViewer</name>
    <message>
        <source>Linesman</source>
        <translation>Linesman</translation>
    </message>
    <message>
        <source>Referee</source>
        <translation>Referee</translation>
    </message>
    <message>
        <source>Evaluacija</source>
        <translation>Evaluation</translation>
    </message>
</context>
<context>
    <name>dz::GameSheetsTab</name>
    <message>
        <source>Zapisnici</source>
        <translation>Game Sheets</translation>
    </message>
    <message>
        <source>Ekipa</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Selekcija</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>League</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Trazi</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Stampaj Zapisnik</source>
        <translation>Print Game Sheet</translation>
    </message>
</context>
<context>
    <name>dz::LeaguesTab</name>
    <message>
        <source>Ime</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Skracenica</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>Provera</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>Visible</translation>
    </message>
    <message>
        <source>Pun Naziv Lige</source>
        <translation>Leagues Full Name</translation>
    </message>
    <message>
        <source>Skraceni Naziv Lige</source>
        <translation>League Short Name</translation>
    </message>
    <message>
        <source>Provera Igraca</source>
        <translation>Check player</translation>
    </message>
    <message>
        <source>Logo Lige</source>
        <translation>Logo League</translation>
    </message>
    <message>
        <source>Load Logo Lige</source>
        <translation>Load Logo League</translation>
    </message>
    <message>
        <source> Save Logo</source>
        <translation> Save Logo</translation>
    </message>
    <message>
        <source>Pozadina Licence</source>
        <translation>Licence Background</translation>
    </message>
    <message>
        <source>Load Pozadinu Licence</source>
        <translation>Load Licence Background</translation>
    </message>
    <message>
        <source> Save Pozadinu Licence</source>
        <translation>Save Licence Background</translation>
    </message>
    <message>
        <source>Lige</source>
        <translation>League</translation>
    </message>
</context>
<context>
    <name>dz::LicenceTab</name>
    <message>
        <source>Stampanje Licence</source>
        <translation>Print Licences</translation>
    </message>
    <message>
        <source>IgracID</source>
        <translation>IgracID</translation>
    </message>
    <message>
        <source>Ime</source>
        <translation>First Name</translation>
    </message>
    <message>
        <source>Prezime</source>
        <translation>Last Name</translation>
    </message>
    <message>
        <source>Broj Licence</source>
        <translation>No Licence</translation>
    </message>
    <message>
        <source>Ekipa</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Selekcija</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Skracenica</source>
        <translation>Short</translation>
    </message>
    <message>
        <source>Lekarski</source>
        <translation>Medical</translation>
    </message>
    <message>
        <source>Suspendovan</source>
        <translation>Suspended</translation>
    </message>
    <message>
        <source>Polisa Oiguranja</source>
        <translation>Ensurance Policy</translation>
    </message>
    <message>
        <source>Vazi Od</source>
        <translation>Valid from</translation>
    </message>
    <message>
        <source>Vazi Do</source>
        <translation>Valid until</translation>
    </message>
    <message>
        <source>Sposoban</source>
        <translation>Fit</translation>
    </message>
    <message>
        <source>Datum Rodjenja</source>
        <translation>Date of Birth</translation>
    </message>
    <message>
        <source>Broj Dresa</source>
        <translation>Jearsy No</translation>
    </message>
    <message>
        <source>Izmena Status</source>
        <translation>Change Status</translation>
    </message>
    <message>
        <source>Izmena Lekarski</source>
        <translation>Change Medic</translation>
    </message>
    <message>
        <source>Pretraga</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Trazi</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>League</translation>
    </message>
    <message>
        <source>Ime Igraca</source>
        <translation>First Name</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Data Export</source>
        <translation>Data Export</translation>
    </message>
    <message>
        <source>Pravo nastupa na dan…</source>
        <translation>Eligibility on…</translation>
    </message>
</context>
<context>
    <name>dz::LoginPanel</name>
    <message>
        <source>ALDA Baza Podataka</source>
        <translation>DaziZura</translation>
    </message>
    <message>
        <source>Korisnicko ime</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Lozinka</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>ULOGUJ SE</source>
        <translation>LOGIN</translation>
    </message>
    <message>
        <source>LOGIN</source>
        <translation>LOGIN</translation>
    </message>
</context>
<context>
    <name>dz::MainWindow</name>
    <message>
        <source>Aktivna Sezona</source>
        <translation>Active Season</translation>
    </message>
    <message>
        <source>Jezik</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Izaberi</source>
        <translation>Choose</translation>
    </message>
    <message>
        <source>Otvori novu sezonu</source>
        <translation>Open New Season</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Search for Help On...</source>
        <translation>&amp;Search for Help On...</translation>
    </message>
    <message>
        <source>&amp;How to Use Help</source>
        <translation>&amp;How to Use Help</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;About...</translation>
    </message>
</context>
<context>
    <name>dz::MedicalPage</name>
    <message>
        <source>Unos i Prepravka Lekarskog Pregleda</source>
        <translation>Input &amp; Modify Medical examination</translation>
    </message>
    <message>
        <source>Sposoban</source>
        <translation>Capable</translation>
    </message>
    <message>
        <source>Unos</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Prepravka</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Brisi</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Lekarski ID</source>
        <translation>Medic ID</translation>
    </message>
    <message>
        <source>Igrac ID</source>
        <translation>Players ID</translation>
    </message>
    <message>
        <source>Ime Igraca</source>
        <translation>First Name</translation>
    </message>
    <message>
        <source>Prezime Igraca</source>
        <translation>Last Name</translation>
    </message>
    <message>
        <source>Vazi Od</source>
        <translation>From</translation>
    </message>
    <message>
        <source>VaziDo</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Napomena</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Zadnja Izmena Lekarski</source>
        <translation>Data Modify Medical</translation>
    </message>
    <message>
        <source>Zadnja Izmena Status</source>
        <translation>Data Modify Status</translation>
    </message>
</context>
<context>
    <name>dz::PlayerDetailsTab</name>
    <message>
        <source>Podaci O Igracima</source>
        <translation>Players Details</translation>
    </message>
    <message>
        <source>Ime</source>
        <translation>First Name</translation>
    </message>
    <message>
        <source>Prezime</source>
        <translation>Family Name</translation>
    </message>
    <message>
        <source>BrojTK</source>
        <translation>No TK</translation>
    </message>
    <message>
        <source>Broj Licence</source>
        <translation>No Licence</translation>
    </message>
    <message>
        <source>Datum Rodj.</source>
        <translation>Date of Birth</translation>
    </message>
    <message>
        <source>Mesto Rodj.</source>
        <translation>Place of Birth</translation>
    </message>
    <message>
        <source>Drzava Rodj.</source>
        <translation>Country of Birth</translation>
    </message>
    <message>
        <source>JMBG</source>
        <translation>Unique social No</translation>
    </message>
    <message>
        <source>Adresa Stanov.</source>
        <translation>Adress of residence</translation>
    </message>
    <message>
        <source>Mesto Stanov.</source>
        <translation>Place of residence</translation>
    </message>
    <message>
        <source>Telefon</source>
        <translation>Phone</translation>
    </message>
    <message>
        <source>Mobilni</source>
        <translation>Mobile</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>Broj Pasosa</source>
        <translation>Passport No</translation>
    </message>
    <message>
        <source>Datum Izdavanja</source>
        <translation>Passport issued</translation>
    </message>
    <message>
        <source>Datum Vazenja</source>
        <translation>Passport Valid</translation>
    </message>
    <message>
        <source>Adresa u pasosu</source>
        <translation>Address in passport</translation>
    </message>
    <message>
        <source>Visina</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Tezina</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Pozicija</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Broj Dresa</source>
        <translation>Jearsy No</translation>
    </message>
    <message>
        <source>Maticni Klub</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Ime Oca</source>
        <translation>Fathers Firs Name</translation>
    </message>
    <message>
        <source>Prezime Oca</source>
        <translation>Fathers Last Name</translation>
    </message>
    <message>
        <source>Telefon Oca</source>
        <translation>Fathers Phone</translation>
    </message>
    <message>
        <source>Ime Majke</source>
        <translation>Mothers First Name</translation>
    </message>
    <message>
        <source>Prezime Majke</source>
        <translation>Mothers Last Name</translation>
    </message>
    <message>
        <source>Devojacko</source>
        <translation>Mothers Maiden name</translation>
    </message>
    <message>
        <source>Telefon Majke</source>
        <translation>Mothers Phone</translation>
    </message>
    <message>
        <source>Medicinsko Stanj</source>
        <translation>Medical Condition</translation>
    </message>
    <message>
        <source>Povrede</source>
        <translation>Injuries</translation>
    </message>
    <message>
        <source>Alergije</source>
        <translation>Allergies</translation>
    </message>
    <message>
        <source>Terapija</source>
        <translation>Therapy</translation>
    </message>
    <message>
        <source>Hitni Kontakt</source>
        <translation>Emergency Contract</translation>
    </message>
    <message>
        <source>Tel za Kontakt</source>
        <translation>Emergency Phone</translation>
    </message>
    <message>
        <source>Doktor</source>
        <translation>Doctor</translation>
    </message>
    <message>
        <source>Tel. Doktor</source>
        <translation>Doctor Phone</translation>
    </message>
    <message>
        <source>Licni podaci</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>Adresa i pasos</source>
        <translation>Residence and passport</translation>
    </message>
    <message>
        <source>Telo i igra</source>
        <translation>Body and play</translation>
    </message>
    <message>
        <source>Roditelji</source>
        <translation>Parents</translation>
    </message>
    <message>
        <source>Zdravlje i kontakti</source>
        <translation>Medical and contacts</translation>
    </message>
    <message>
        <source>Pretraga</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Osvezi</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Ime Igraca</source>
        <translation>First Name</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Load Image</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Delete Image</translation>
    </message>
    <message>
        <source>Novi Igrac</source>
        <translation>New Player</translation>
    </message>
    <message>
        <source>Izbrisi</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Sacuvaj</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Moguci duplikati…</source>
        <translation>Likely duplicates…</translation>
    </message>
</context>
<context>
    <name>dz::PlayersTab</name>
    <message>
        <source>Igraci</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Unos Statusa Igraca</source>
        <translation>Input Players Status</translation>
    </message>
    <message>
        <source>LekarskiPregled</source>
        <translation>Medical examination</translation>
    </message>
    <message>
        <source>Transfer Karta</source>
        <translation>Transfer Card</translation>
    </message>
    <message>
        <source>Pretraga</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>  Grupisi Po Igracu</source>
        <translation>Group by Player</translation>
    </message>
    <message>
        <source>Osvezi</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Ime Igraca</source>
        <translation>First Name</translation>
    </message>
    <message>
        <source>Prezime</source>
        <translation>Last Name</translation>
    </message>
    <message>
        <source>Ekipa</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Selekcija</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Slika Igraca</source>
        <translation>Image of player</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Load Image</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Delete Image</translation>
    </message>
    <message>
        <source>Pravo nastupa na dan…</source>
        <translation>Eligibility on…</translation>
    </message>
</context>
<context>
    <name>dz::RefereesTab</name>
    <message>
        <source>Sudije        </source>
        <translation>Officials</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Load Image</translation>
    </message>
    <message>
        <source> Save Sliku</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Delete Image</translation>
    </message>
    <message>
        <source>Ime</source>
        <translation>Given Name</translation>
    </message>
    <message>
        <source>Prezime</source>
        <translation>Family Name</translation>
    </message>
    <message>
        <source>Aktivan</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Suspendovan</source>
        <translation>Suspended</translation>
    </message>
    <message>
        <source>e-mail</source>
        <translation>e-mail</translation>
    </message>
    <message>
        <source>Vazi Do</source>
        <translation>Valid until</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Sudije</source>
        <translation>Officials</translation>
    </message>
    <message>
        <source>Supervizori</source>
        <translation>Supervisors</translation>
    </message>
    <message>
        <source>Ime i Prezime</source>
        <translation>Name and Surname</translation>
    </message>
    <message>
        <source>Korisnicko ime</source>
        <translation>User Name</translation>
    </message>
    <message>
        <source>Lozinka</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Evaluations</source>
        <translation>Evaluations</translation>
    </message>
</context>
<context>
    <name>dz::ScorekeepersTab</name>
    <message>
        <source>Zapisnicari</source>
        <translation>ScoreKeeper</translation>
    </message>
    <message>
        <source>Ime</source>
        <translation>First Name</translation>
    </message>
    <message>
        <source>Prezime</source>
        <translation>Last Name</translation>
    </message>
    <message>
        <source>Aktivan</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Suspendovan</source>
        <translation>Suspended</translation>
    </message>
    <message>
        <source>Vazi Do</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source> Save Sliku</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>Load Image</source>
        <translation>Load Image</translation>
    </message>
    <message>
        <source>Delete Image</source>
        <translation>Delete Image</translation>
    </message>
</context>
<context>
    <name>dz::SelectionsTab</name>
    <message>
        <source>Naziv</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Skracenica</source>
        <translation>Short Name</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>League</translation>
    </message>
    <message>
        <source>Uzrast</source>
        <translation>Age Band</translation>
    </message>
    <message>
        <source>Mladji igraci</source>
        <translation>Under Age</translation>
    </message>
    <message>
        <source>Stariji igraci</source>
        <translation>Over Age</translation>
    </message>
    <message>
        <source>Sastav</source>
        <translation>Roster</translation>
    </message>
    <message>
        <source>Utakmica</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Kazna CeoMinut</source>
        <translation>Penalty Hole Minute</translation>
    </message>
    <message>
        <source>New </source>
        <translation>New </translation>
    </message>
    <message>
        <source>Selekcije</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>OgranicenjeGodine OD</source>
        <translation>Age Limit From</translation>
    </message>
    <message>
        <source>GodisteOD</source>
        <translation>Year of Birth From</translation>
    </message>
    <message>
        <source>OgranicenjeGodine DO</source>
        <translation>Age Limit Until</translation>
    </message>
    <message>
        <source>GodisteDO</source>
        <translation>Year of Birth Until</translation>
    </message>
    <message>
        <source>Max UNDER Age Players</source>
        <translation>Max UNDER Age Players</translation>
    </message>
    <message>
        <source>OgranicenjeGodine_UA</source>
        <translation>Age Limit UA</translation>
    </message>
    <message>
        <source>GodisteUA</source>
        <translation>Year of Birth UA</translation>
    </message>
    <message>
        <source>Max OVER Age Players</source>
        <translation>Max OVER Age Players</translation>
    </message>
    <message>
        <source>OgranicenjeGodine_OA</source>
        <translation>Age Limit OA</translation>
    </message>
    <message>
        <source>GodisteOA</source>
        <translation>Year of Birth OA</translation>
    </message>
    <message>
        <source>Min Igraca</source>
        <translation>Min Players</translation>
    </message>
    <message>
        <source>Max Igraca</source>
        <translation>Max Players</translation>
    </message>
    <message>
        <source>MinGolmana</source>
        <translation>Min Golies</translation>
    </message>
    <message>
        <source>MaxGolmana</source>
        <translation>Max Golies</translation>
    </message>
    <message>
        <source>TrecinaMinut</source>
        <translation>Period Minute</translation>
    </message>
</context>
<context>
    <name>dz::SplashScreen</name>
    <message>
        <source>Provera Interneta .........</source>
        <translation>Checking Internet .........</translation>
    </message>
</context>
<context>
    <name>dz::StatisticsTab</name>
    <message>
        <source>Statistika</source>
        <translation>Statistic</translation>
    </message>
    <message>
        <source>Selekcija</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>League</translation>
    </message>
    <message>
        <source>Trazi</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Igraci</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Ime Igraca   </source>
        <translation>Players Name</translation>
    </message>
    <message>
        <source>Igraci Poeni</source>
        <translation>Players Points</translation>
    </message>
    <message>
        <source>Kazne</source>
        <translation>Penalty&apos;s</translation>
    </message>
    <message>
        <source>Golmani</source>
        <translation>Goalkeepers</translation>
    </message>
    <message>
        <source>   Ime Igraca   </source>
        <translation>Players Name</translation>
    </message>
    <message>
        <source>Ekipa</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Ekipe</source>
        <translation>Teams</translation>
    </message>
</context>
<context>
    <name>dz::StatusPage</name>
    <message>
        <source>Unos i Prepravka Statusa Igraca</source>
        <translation>Input &amp; Modify Players Status</translation>
    </message>
    <message>
        <source>Aktivan</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Suspendovan</source>
        <translation>Suspended</translation>
    </message>
    <message>
        <source>Polisa Osiguranja</source>
        <translation>Ensurance Policy</translation>
    </message>
    <message>
        <source>Stranac</source>
        <translation>Forener</translation>
    </message>
    <message>
        <source>do</source>
        <translation>until</translation>
    </message>
    <message>
        <source>Unos</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Prepravka</source>
        <translation>Modify</translation>
    </message>
    <message>
        <source>Brisi</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Igrac ID</source>
        <translation>Players ID</translation>
    </message>
    <message>
        <source>Ime Igraca</source>
        <translation>First Name</translation>
    </message>
    <message>
        <source>Prezime Igraca</source>
        <translation>Last Name</translation>
    </message>
    <message>
        <source>Broj TK</source>
        <translation>No TK</translation>
    </message>
    <message>
        <source>God. Rodjenja</source>
        <translation>Date of Birth</translation>
    </message>
    <message>
        <source>Tim za koga Igra</source>
        <translation>Team where play</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>League</translation>
    </message>
    <message>
        <source>Selkcija</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Broj Dresa</source>
        <translation>Jearsy No</translation>
    </message>
    <message>
        <source>Pozicija</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Napomena</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Zadnja Izmena Lekarski</source>
        <translation>Data Modify Medical</translation>
    </message>
    <message>
        <source>Zadnja Izmena Status</source>
        <translation>Data Modify Status</translation>
    </message>
</context>
<context>
    <name>dz::TransferDialog</name>
    <message>
        <source>FormTransf</source>
        <translation>FormTransfer</translation>
    </message>
    <message>
        <source>Ime Kluba</source>
        <translation>Club Name</translation>
    </message>
    <message>
        <source>Liga</source>
        <translation>League</translation>
    </message>
    <message>
        <source>Grad</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Drzava</source>
        <translation>Country</translation>
    </message>
</context>
<context>
    <name>dz::TransferPage</name>
    <message>
        <source>Unos i Prepravka Transfera Igraca</source>
        <translation>Input &amp; Modify Transfer Player</translation>
    </message>
    <message>
        <source>Odlazni Transfer?</source>
        <translation>Outgoing Transfer?</translation>
    </message>
    <message>
        <source>------------- Igrac  moze da igra u ALDA Ligi  od - do ------------- </source>
        <translation>------------- Player CAN play from - to -------------</translation>
    </message>
    <message>
        <source>Unos</source>
        <translation>Input Transfer</translation>
    </message>
    <message>
        <source>Transfer ID</source>
        <translation>Transfer ID</translation>
    </message>
    <message>
        <source>Igrac ID</source>
        <translation>Players ID</translation>
    </message>
    <message>
        <source>Ime Igraca</source>
        <translation>First Name</translation>
    </message>
    <message>
        <source>Prezime Igraca</source>
        <translation>Last Name</translation>
    </message>
    <message>
        <source>Vazi Od</source>
        <translation>From</translation>
    </message>
    <message>
        <source>VaziDo</source>
        <translation>To</translation>
    </message>
    <message>
        <source>Napomena</source>
        <translation>Note</translation>
    </message>
</context>
<context>
    <name>dz::UsersTab</name>
    <message>
        <source>Korisnici      </source>
        <translation>Users</translation>
    </message>
    <message>
        <source>Novi Korisnik</source>
        <translation>New User</translation>
    </message>
    <message>
        <source>Obrisi korisnika</source>
        <translation>Delete user</translation>
    </message>
    <message>
        <source>Aktiv</source>
        <translation>Active</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>User</source>
        <translation>User</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Full Name</translation>
    </message>
    <message>
        <source>Izmena Lozinke</source>
        <translation>Change Password</translation>
    </message>
    <message>
        <source>Lozinka</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Ponovi Lozinku</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Unos</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Lozinke Nisu Iste</source>
        <translation>Passwords are NOT the same</translation>
    </message>
</context>
<context>
    <name>dz::checks::DuplicatesDialog</name>
    <message>
        <source>Moguci duplikati igraca</source>
        <translation>Likely duplicate players</translation>
    </message>
    <message>
        <source>Isto ime posle uklanjanja dijakritika ili skoro isto, isti datum rodjenja ili zamenjeni dan i mesec</source>
        <translation>Same name once diacritics are set aside, or nearly the same; same birth date, or its day and month swapped</translation>
    </message>
    <message>
        <source>Osvezi</source>
        <translation>Refresh</translation>
    </message>
</context>
<context>
    <name>dz::checks::EligibilityDialog</name>
    <message>
        <source>Pravo nastupa na dan…</source>
        <translation>Eligibility on…</translation>
    </message>
    <message>
        <source>Prikazi</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Ekipa</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Selekcija</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>Datum utakmice</source>
        <translation>Match day</translation>
    </message>
    <message>
        <source>(sve)</source>
        <translation>(all)</translation>
    </message>
</context>
<context>
    <name>dz::checks::ExpiryDialog</name>
    <message>
        <source>Isticanje lekarskih pregleda i kartica</source>
        <translation>Expiring medicals and cards</translation>
    </message>
    <message>
        <source>Prikazi</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Ekipa</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Dana unapred</source>
        <translation>Days ahead</translation>
    </message>
    <message>
        <source>(sve)</source>
        <translation>(all)</translation>
    </message>
</context>
<context>
    <name>dz::checks::ListDialog</name>
    <message>
        <source>Stampaj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Izvoz podataka</source>
        <translation>Data Export</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>dz::reports::PreviewDialog</name>
    <message>
        <source>Pregled stampe</source>
        <translation>Print preview</translation>
    </message>
    <message>
        <source>Stampaj</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Sacuvaj PDF</source>
        <translation>Save PDF</translation>
    </message>
    <message>
        <source>Sacuvaj slike</source>
        <translation>Save images</translation>
    </message>
    <message>
        <source>Sacuvaj HTML</source>
        <translation>Save HTML</translation>
    </message>
    <message>
        <source>Zatvori</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Otkazi</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Snimanje PDF...</source>
        <translation>Saving PDF...</translation>
    </message>
    <message>
        <source>Snimanje slika...</source>
        <translation>Saving images...</translation>
    </message>
    <message>
        <source>Snimanje HTML...</source>
        <translation>Saving HTML...</translation>
    </message>
    <message>
        <source>Sacuvaj kao</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Stampanje...</source>
        <translation>Printing...</translation>
    </message>
</context>
<context>
    <name>dz::ui::EditorTab</name>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
</context>
</TS>
