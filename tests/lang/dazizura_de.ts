<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="sr_RS">
<context>
    <name>dz::ClubsTab</name>
    <message>
        <source>Klubovi</source>
        <translation>Vereine</translation>
    </message>
    <message>
        <source>Naziv</source>
        <translation>Vereinsname</translation>
    </message>
</context>
<context>
    <name>Lng</name>
    <message>
        <source>Naziv</source>
        <comment>LngNaziv</comment>
        <translation>Bezeichnung</translation>
    </message>
</context>
</TS>
