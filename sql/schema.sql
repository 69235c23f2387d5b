-- Registry database: every table the program reads or writes.
-- The server must run with lower_case_table_names=1 (liga / Liga are one table).
SET NAMES utf8mb4;

CREATE TABLE IF NOT EXISTS sezona (
  Id        INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  Sezona    VARCHAR(100) NOT NULL DEFAULT '',
  Pocetak   DATE NULL,
  Aktiv     TINYINT(1) NOT NULL DEFAULT 0,
  Visible   TINYINT(1) NOT NULL DEFAULT 0,
  KEY ix_sezona_aktiv (Aktiv),
  KEY ix_sezona_visible (Visible)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS korisnici (
  KorID       INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  `User`      VARCHAR(100) NOT NULL DEFAULT '',
  Pass        VARCHAR(64) NOT NULL DEFAULT '',
  Ime         VARCHAR(150) NULL,
  Aktiv       CHAR(1) NOT NULL DEFAULT 'D',
  `level`     INT NOT NULL DEFAULT 3,
  prava       VARCHAR(50) NULL,
  Igraci      INT NOT NULL DEFAULT 0,
  IgraciPodaci INT NOT NULL DEFAULT 0,
  Licence     INT NOT NULL DEFAULT 0,
  Selekcije   INT NOT NULL DEFAULT 0,
  Klubovi     INT NOT NULL DEFAULT 0,
  Osoblje     INT NOT NULL DEFAULT 0,
  Sudije      INT NOT NULL DEFAULT 0,
  Zapisnicari INT NOT NULL DEFAULT 0,
  Podesavanja INT NOT NULL DEFAULT 0,
  KEY ix_korisnici_user (`User`, Pass)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS igraci (
  IgracID                INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  Ime                    VARCHAR(100) NOT NULL DEFAULT '',
  Prezime                VARCHAR(100) NOT NULL DEFAULT '',
  MLB                    VARCHAR(50) NULL,
  BrojTK                 VARCHAR(50) NULL,
  DatumPrveRegistacije   DATE NULL,
  BrojLicence            VARCHAR(50) NULL,
  DatumRodjenja          DATE NULL,
  MestoRodjenja          INT NULL,
  DrzavaRodjenja         INT NULL,
  Drzavljanstvo1         INT NULL,
  Drzavljanstvo2         INT NULL,
  AdresaStanovanja       VARCHAR(255) NULL,
  MestoStanovanja        INT NULL,
  Telefon                VARCHAR(60) NULL,
  Mobilni                VARCHAR(60) NULL,
  Email                  VARCHAR(150) NULL,
  BrojPasosa             VARCHAR(60) NULL,
  PasosIzdatOD           VARCHAR(150) NULL,
  DatumIzdavanja         DATE NULL,
  DatumVazenja           DATE NULL,
  OdsluzenVojniRok       TINYINT(1) NULL,
  AdresaUPasosu          VARCHAR(255) NULL,
  Visina                 DECIMAL(6,2) NULL,
  Tezina                 DECIMAL(6,2) NULL,
  Levak                  TINYINT(1) NOT NULL DEFAULT 0,
  Pozicija               INT NULL,
  Zanimanje              VARCHAR(150) NULL,
  AdresaSkolePoslodavca  VARCHAR(255) NULL,
  TelefonSkolePoslodavca VARCHAR(60) NULL,
  BracnoStanje           VARCHAR(50) NULL,
  ImeOca                 VARCHAR(100) NULL,
  PrezimeOca             VARCHAR(100) NULL,
  DatumRodjenjaOca       DATE NULL,
  MestoRodjenjaOca       INT NULL,
  DrzavljanstvoOca       INT NULL,
  TelefonOca             VARCHAR(60) NULL,
  ImeMajke               VARCHAR(100) NULL,
  PrezimeMajke           VARCHAR(100) NULL,
  DevojackoPrezimeMajke  VARCHAR(100) NULL,
  DatumRodjenjaMajke     DATE NULL,
  MestoRodjenjaMajke     INT NULL,
  DrzavljanstvoMajke     INT NULL,
  TelefonMajke           VARCHAR(60) NULL,
  HitniKontakt           VARCHAR(150) NULL,
  TelefonZaKontakt       VARCHAR(60) NULL,
  Doktor                 VARCHAR(150) NULL,
  TelefonDoktora         VARCHAR(60) NULL,
  MedicinskoStanje       TEXT NULL,
  Povrede                TEXT NULL,
  Alergije               TEXT NULL,
  Terapije               TEXT NULL,
  Napomene               TEXT NULL,
  JMBG                   VARCHAR(20) NULL,
  BrojDresa              VARCHAR(10) NULL,
  MaticniKlub            VARCHAR(150) NULL,
  KEY ix_igraci_ime (Ime),
  KEY ix_igraci_prezime (Prezime),
  KEY ix_igraci_brojtk (BrojTK),
  KEY ix_igraci_jmbg (JMBG),
  -- the likely-duplicate check of a new player looks players up by birth date
  KEY ix_igraci_rodjen (DatumRodjenja)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS igracistatus (
  Id               INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  IgracID          INT NOT NULL,
  SezonaID         INT NOT NULL,
  IdTima           INT NULL,
  Liga             INT NULL,
  IdSelekcije      INT NULL,
  Broj             VARCHAR(10) NULL,
  Pozicija         VARCHAR(20) NULL,
  Aktivan          TINYINT(1) NOT NULL DEFAULT 1,
  Suspendovan      TINYINT(1) NOT NULL DEFAULT 0,
  SuspendDo        DATE NULL,
  PolisaOsiguranja TINYINT(1) NOT NULL DEFAULT 0,
  Stranac          TINYINT(1) NOT NULL DEFAULT 0,
  Napomena         TEXT NULL,
  Datum            DATE NULL,
  IzmenaKorID      INT NULL,
  KEY ix_status_igrac_sezona (IgracID, SezonaID),
  KEY ix_status_sezona (SezonaID, IdTima),
  KEY ix_status_tim (IdTima),
  KEY ix_status_liga (Liga),
  KEY ix_status_selekcija (IdSelekcije),
  KEY ix_status_suspendovan (Suspendovan)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS lekarskipregledi (
  LekarskiPregledID INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  IgracID           INT NOT NULL,
  SezonaID          INT NULL,
  Datum             DATE NULL,
  Sposoban          TINYINT(1) NOT NULL DEFAULT 0,
  VaziOd            DATE NULL,
  VaziDo            DATE NULL,
  Napomena          TEXT NULL,
  IzmenaKorID       INT NULL,
  IzmenaDatum       DATE NULL,
  KEY ix_lekarski_igrac (IgracID, LekarskiPregledID),
  KEY ix_lekarski_sezona (SezonaID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS transferigraca (
  TransferID      INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  IgracID         INT NOT NULL,
  SezonaID        INT NULL,
  Datum           DATE NULL,
  OdlazniTransfer TINYINT(1) NOT NULL DEFAULT 0,
  TransfOd        DATE NULL,
  TransfDo        DATE NULL,
  Klub            VARCHAR(150) NULL,
  Grad            VARCHAR(100) NULL,
  Liga            VARCHAR(100) NULL,
  Drzava          VARCHAR(100) NULL,
  Napomena        TEXT NULL,
  IzmenaKorID     INT NULL,
  KEY ix_transfer_igrac (IgracID, TransferID),
  KEY ix_transfer_sezona (SezonaID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS slike (
  SlikeId  INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  IgracID  INT NOT NULL,
  Slika    LONGBLOB NULL,
  UNIQUE KEY ux_slike_igrac (IgracID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS timovi (
  TimID         INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  Naziv         VARCHAR(150) NOT NULL DEFAULT '',
  SkraceniNaziv VARCHAR(60) NULL,
  Adresa        VARCHAR(255) NULL,
  PostanskiBroj VARCHAR(20) NULL,
  Mesto         VARCHAR(100) NULL,
  Drzava        VARCHAR(100) NULL,
  Hala          VARCHAR(150) NULL,
  OdgovornoLice VARCHAR(150) NULL,
  Telefon       VARCHAR(60) NULL,
  Faks          VARCHAR(60) NULL,
  Aktiv         TINYINT(1) NOT NULL DEFAULT 1,
  Aktivan       TINYINT(1) NULL,
  grb           LONGBLOB NULL,
  KEY ix_timovi_naziv (Naziv)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS timovi_liga_veza (
  Id     INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  IdTim  INT NOT NULL,
  IdLiga INT NOT NULL,
  KEY ix_veza_tim (IdTim),
  KEY ix_veza_liga (IdLiga, IdTim)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS liga (
  Id         INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  Ime        VARCHAR(150) NULL,
  Skracenica VARCHAR(60) NULL,
  Provera    TINYINT(1) NOT NULL DEFAULT 0,
  Visible    TINYINT(1) NOT NULL DEFAULT 1,
  ImgLogo    LONGBLOB NULL,
  ImgLicenca LONGBLOB NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS selekcije (
  SelekcijaID          INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  Naziv                VARCHAR(100) NOT NULL DEFAULT '',
  Skracenica           VARCHAR(30) NULL,
  Liga                 INT NULL,
  OgranicenjeGodine_OD INT NULL,
  OgranicenjeGodine_DO INT NULL,
  OgranicenjeGodine_UA INT NULL,
  OgranicenjeGodine_OA INT NULL,
  GodisteOD            INT NULL,
  GodisteDO            INT NULL,
  GodisteUA            INT NULL,
  GodisteOA            INT NULL,
  Broj_UA              INT NULL,
  Broj_OA              INT NULL,
  MinIgraca            INT NULL,
  MaxIgraca            INT NULL,
  MinGolmana           INT NULL,
  MaxGolmana           INT NULL,
  CeoMinut             TINYINT(1) NOT NULL DEFAULT 0,
  TrecinaMinut         INT NULL,
  Redosled             INT NOT NULL DEFAULT 99,
  KEY ix_selekcije_liga (Liga),
  KEY ix_selekcije_redosled (Redosled),
  KEY ix_selekcije_naziv (Naziv, Skracenica, Liga)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS mesta (
  MestoID       INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  Naziv         VARCHAR(100) NULL,
  PostanskiBroj VARCHAR(20) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS drzave (
  DrzavaID INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  Naziv    VARCHAR(100) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS pozicije (
  PozicijaID INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  Naziv      VARCHAR(100) NULL,
  Skracenica VARCHAR(20) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS uloga (
  UlogaID    INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  Naziv      VARCHAR(100) NULL,
  Skracenica VARCHAR(20) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS treneri (
  Id          INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  Ime         VARCHAR(100) NULL,
  Prezime     VARCHAR(100) NULL,
  Aktivan     TINYINT(1) NOT NULL DEFAULT 1,
  Suspendovan TINYINT(1) NOT NULL DEFAULT 0,
  VaziDo      DATE NULL,
  IdUloga     INT NOT NULL DEFAULT 0,
  TimId       INT NOT NULL DEFAULT 0,
  Slika       LONGBLOB NULL,
  KEY ix_treneri_tim (TimId),
  KEY ix_treneri_uloga (IdUloga)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS sudije (
  Id          INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  Ime         VARCHAR(100) NULL,
  Prezime     VARCHAR(100) NULL,
  Aktivan     TINYINT(1) NOT NULL DEFAULT 1,
  Suspendovan TINYINT(1) NOT NULL DEFAULT 0,
  e_mail      VARCHAR(150) NULL,
  VaziDo      DATE NULL,
  Slika       LONGBLOB NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS zapisnicari (
  Id          INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  Ime         VARCHAR(100) NULL,
  Prezime     VARCHAR(100) NULL,
  Aktivan     TINYINT(1) NOT NULL DEFAULT 1,
  Suspendovan TINYINT(1) NOT NULL DEFAULT 0,
  VaziDo      DATE NULL,
  Slika       LONGBLOB NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS supervisors (
  Id       INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  FullName VARCHAR(150) NULL,
  `User`   VARCHAR(100) NULL,
  pass     VARCHAR(100) NULL,
  Aktiv    TINYINT(1) NOT NULL DEFAULT 1,
  e_mail   VARCHAR(150) NULL
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS eval_stat (
  Id             INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  ID_Sudija      INT NOT NULL,
  ID_Sezona      INT NOT NULL,
  Prvi_Seminar   VARCHAR(100) NULL,
  Drugi_Seminar  VARCHAR(100) NULL,
  Zadnji_Seminar VARCHAR(100) NULL,
  Test_znanja    VARCHAR(100) NULL,
  FizikalniTest  VARCHAR(100) NULL,
  Komentar       TEXT NULL,
  KEY ix_evalstat_sudija (ID_Sudija, ID_Sezona)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS eval_game (
  Id         INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  SezonaId   INT NULL,
  datum      DATE NULL,
  Domacin    VARCHAR(150) NULL,
  Gost       VARCHAR(150) NULL,
  Kategorija VARCHAR(100) NULL,
  Mesto      VARCHAR(150) NULL,
  Supervisor VARCHAR(150) NULL,
  sistem     VARCHAR(50) NULL,
  IdRef1     INT NULL,
  IdRef2     INT NULL,
  IdLin1     INT NULL,
  IdLin2     INT NULL,
  KEY ix_evalgame_sezona (SezonaId),
  KEY ix_evalgame_ref1 (IdRef1),
  KEY ix_evalgame_ref2 (IdRef2),
  KEY ix_evalgame_lin1 (IdLin1),
  KEY ix_evalgame_lin2 (IdLin2)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS eval_form (
  Id                  INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  EvalGameID          INT NOT NULL,
  SudijaId            INT NOT NULL,
  Sudija              VARCHAR(150) NULL,
  Pozicija            VARCHAR(5) NULL,
  ID_GlavnaKategorija INT NULL,
  GlavnaKategorija    VARCHAR(150) NULL,
  ID_Kategorija       INT NULL,
  Kategorija          VARCHAR(150) NULL,
  Ocena               DECIMAL(6,2) NULL,
  Hint                TEXT NULL,
  CalcAVR             TINYINT(1) NOT NULL DEFAULT 1,
  KEY ix_evalform_game (EvalGameID, SudijaId),
  KEY ix_evalform_sudija (SudijaId)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS utakmice (
  UtakmiceID  INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  SezonaID    INT NULL,
  Liga        INT NULL,
  Selekcija   INT NULL,
  Domacin     INT NULL,
  Gost        INT NULL,
  Datum       DATE NULL,
  Mesto       VARCHAR(150) NULL,
  Takmicenje  VARCHAR(150) NULL,
  BrUt        VARCHAR(30) NULL,
  Kraj        TIME NOT NULL DEFAULT '00:00:00',
  Rezultat    VARCHAR(60) NULL,
  Zavedeno    TINYINT(1) NOT NULL DEFAULT 0,
  DateStampe  DATETIME NULL,
  ZapisnikPDF LONGBLOB NULL,
  WIN         INT NULL,
  LOST        INT NULL,
  OVTW        INT NULL,
  OVTL        INT NULL,
  PointHOME   INT NULL,
  PointAWAY   INT NULL,
  RezDom      INT NULL,
  RezGosti    INT NULL,
  KEY ix_utakmice_sezona (SezonaID, Liga, Selekcija),
  KEY ix_utakmice_domacin (Domacin),
  KEY ix_utakmice_gost (Gost),
  KEY ix_utakmice_datum (Datum)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS utakmice_pdf (
  Id          INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  UtakmiceID  INT NOT NULL,
  ZapisnikPDF LONGBLOB NULL,
  KEY ix_utakmicepdf_utakmica (UtakmiceID)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS game_spisakigraca (
  Id         INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  IdUtakmice INT NOT NULL,
  IdIgrac    INT NULL,
  ImeIgrac   VARCHAR(150) NULL,
  NazivEkipe VARCHAR(150) NULL,
  Pozicija   VARCHAR(10) NULL,
  Broj       VARCHAR(10) NULL,
  KEY ix_spisak_utakmica (IdUtakmice),
  KEY ix_spisak_igrac (IdIgrac),
  KEY ix_spisak_pozicija (Pozicija),
  -- covers the roster of the statistics: matches -> players without reading the rows
  KEY ix_spisak_roster (IdUtakmice, IdIgrac, Pozicija, ImeIgrac)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS game_golovi (
  Id         INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  IdUtakmice INT NULL,
  Trecina    VARCHAR(10) NULL,
  Vreme      VARCHAR(10) NULL,
  IdS        INT NULL,
  IdA1       INT NULL,
  IdA2       INT NULL,
  KEY ix_golovi_utakmica (IdUtakmice),
  KEY ix_golovi_s (IdS),
  KEY ix_golovi_a1 (IdA1),
  KEY ix_golovi_a2 (IdA2)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS game_kazne (
  Id         INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  IdUtakmice INT NULL,
  Trecina    VARCHAR(10) NULL,
  Vreme      VARCHAR(10) NULL,
  IdK        INT NULL,
  `Min`      INT NULL,
  Opis       VARCHAR(150) NULL,
  KEY ix_kazne_utakmica (IdUtakmice),
  KEY ix_kazne_k (IdK)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS game_statgolman (
  Id         INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  IdUtakmice INT NULL,
  IdGKA      INT NULL,
  MinA       VARCHAR(10) NULL,
  GAA        VARCHAR(10) NULL,
  IdGKB      INT NULL,
  MinB       VARCHAR(10) NULL,
  GAB        VARCHAR(10) NULL,
  KEY ix_statgolman_utakmica (IdUtakmice),
  KEY ix_statgolman_a (IdGKA),
  KEY ix_statgolman_b (IdGKB)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

CREATE TABLE IF NOT EXISTS game_odbrane (
  Id         INT NOT NULL AUTO_INCREMENT PRIMARY KEY,
  IdUtakmice INT NULL,
  Trecina    VARCHAR(10) NULL,
  IdGKA1     INT NULL,
  GKA1Sutevi INT NULL,
  GKA1Golovi INT NULL,
  IdGKA2     INT NULL,
  GKA2Sutevi INT NULL,
  GKA2Golovi INT NULL,
  IdGKB1     INT NULL,
  GKB1Sutevi INT NULL,
  GKB1Golovi INT NULL,
  IdGKB2     INT NULL,
  GKB2Sutevi INT NULL,
  GKB2Golovi INT NULL,
  KEY ix_odbrane_utakmica (IdUtakmice),
  KEY ix_odbrane_a1 (IdGKA1),
  KEY ix_odbrane_a2 (IdGKA2),
  KEY ix_odbrane_b1 (IdGKB1),
  KEY ix_odbrane_b2 (IdGKB2)
) ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;

-- Indexes added after databases were first created from this file. Each statement is a no-op where
-- the index exists already.
ALTER TABLE game_spisakigraca ADD KEY IF NOT EXISTS ix_spisak_roster (IdUtakmice, IdIgrac, Pozicija, ImeIgrac);
ALTER TABLE igraci ADD KEY IF NOT EXISTS ix_igraci_rodjen (DatumRodjenja);
