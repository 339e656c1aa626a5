<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Credits</name>
    <message>
        <source>VISIT WWW.EXAMPLE.ORG/VANTREL FOR UPDATES</source>
        <translation>UPDATES AUF WWW.EXAMPLE.ORG/VANTREL</translation>
    </message>
    <message>
        <source>Developer: J. Vantrel, KVELM - www.example.org/kvelm</source>
        <translation>Entwickler: J. Vantrel, KVELM - www.example.org/kvelm</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Press OK to ignore and risk data corruption.
Press Abort to kill the program.</source>
        <translation>OK übergeht den Fehler, mit dem Risiko beschädigter Daten.
Abbrechen beendet das Programm.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Settings loaded successfully!</source>
        <translation>Einstellungen erfolgreich geladen!</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>Einstellungen erfolgreich gespeichert!</translation>
    </message>
    <message>
        <source>Serial communications failed!</source>
        <translation>Serielle Kommunikation fehlgeschlagen!</translation>
    </message>
    <message>
        <source>No settings found in the device reply!</source>
        <translation>Keine Einstellungen in der Antwort des Geräts gefunden!</translation>
    </message>
    <message>
        <source>Callsign invalid!</source>
        <translation>Ungültiges Rufzeichen!</translation>
    </message>
    <message>
        <source>Configuration upload error!</source>
        <translation>Fehler beim Senden der Konfiguration!</translation>
    </message>
    <message>
        <source>Configuration uploaded!</source>
        <translation>Konfiguration gesendet!</translation>
    </message>
    <message>
        <source>Invalid Lat/Long!</source>
        <translation>Ungültige Breite/Länge!</translation>
    </message>
    <message>
        <source>Invalid symbol!</source>
        <translation>Ungültiges Symbol!</translation>
    </message>
    <message>
        <source>Invalid Object Name!</source>
        <translation>Ungültiger Objektname!</translation>
    </message>
</context>
<context>
    <name>TfrmBeaconOBJ</name>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Comment Message</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Generate Beacon String</source>
        <translation>Bakentext erzeugen</translation>
    </message>
    <message>
        <source>Object Beacon String</source>
        <translation>Objekt-Bakentext</translation>
    </message>
</context>
<context>
    <name>TfrmBeaconsExample</name>
    <message>
        <source>Position Beacon with PHG:</source>
        <translation>Positionsbake mit PHG:</translation>
    </message>
    <message>
        <source>Status Message Beacon:</source>
        <translation>Statusbake:</translation>
    </message>
    <message>
        <source>Object Beacon:</source>
        <translation>Objektbake:</translation>
    </message>
    <message>
        <source>Bulletin Example:</source>
        <translation>Bulletin-Beispiel:</translation>
    </message>
    <message>
        <source>For more info, please view the 
APRS Protocol Reference</source>
        <translation>Weitere Informationen in der 
APRS Protocol Reference</translation>
    </message>
</context>
<context>
    <name>TfrmBulletin</name>
    <message>
        <source>Bulletin Broadcast Message</source>
        <translation>Bulletin (Rundspruch)</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Nummer:</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Nachricht</translation>
    </message>
    <message>
        <source>Generate Bulletin String</source>
        <translation>Bulletin-Text erzeugen</translation>
    </message>
</context>
<context>
    <name>TfrmGeradorBeacons</name>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objekt</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>Statusmeldung</translation>
    </message>
    <message>
        <source>Bulletins</source>
        <translation>Bulletins</translation>
    </message>
</context>
<context>
    <name>TfrmGerarBeaconPosicao</name>
    <message>
        <source>Latitude</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>Comment Message</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Generate Beacon String</source>
        <translation>Bakentext erzeugen</translation>
    </message>
    <message>
        <source>Beacon String</source>
        <translation>Bakentext</translation>
    </message>
</context>
<context>
    <name>TfrmPrincipal</name>
    <message>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Open settings from a file</source>
        <translation>Einstellungen aus einer Datei öffnen</translation>
    </message>
    <message>
        <source>Save settings to a file</source>
        <translation>Einstellungen in einer Datei speichern</translation>
    </message>
    <message>
        <source> Basic </source>
        <translation> Grundeinstellungen </translation>
    </message>
    <message>
        <source>Callsign:</source>
        <translation>Rufz.:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Preamb:</source>
        <translation>Präamb.:</translation>
    </message>
    <message>
        <source>Beacons Wide:</source>
        <translation>Baken-Pfad:</translation>
    </message>
    <message>
        <source>Telemetry:</source>
        <translation>Telemetrie:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source> Digipeater Filters </source>
        <translation> Digipeater-Filter </translation>
    </message>
    <message>
        <source>SSIDs Allowed:</source>
        <translation>Erlaubte SSIDs:</translation>
    </message>
    <message>
        <source>Type of Packets Allowed:</source>
        <translation>Erlaubte Pakettypen:</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objekte</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Items</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telem.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Nachr.</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Do not repeat packets of: (blacklist callsigns and prefixes)</source>
        <translation>Nicht wiederholen: (gesperrte Rufzeichen und Präfixe)</translation>
    </message>
    <message>
        <source> Beacons </source>
        <translation> Baken </translation>
    </message>
    <message>
        <source>Beacon 1:</source>
        <translation>Bake 1:</translation>
    </message>
    <message>
        <source>Mins:</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>Beacon 2:</source>
        <translation>Bake 2:</translation>
    </message>
    <message>
        <source>Beacon 3:</source>
        <translation>Bake 3:</translation>
    </message>
    <message>
        <source>Beacon 4:</source>
        <translation>Bake 4:</translation>
    </message>
    <message>
        <source>Save config in file</source>
        <translation>Konfiguration in Datei speichern</translation>
    </message>
    <message>
        <source>Open config in file</source>
        <translation>Konfiguration aus Datei öffnen</translation>
    </message>
</context>
<context>
    <name>TfrmTools</name>
    <message>
        <source>Basic Scheme</source>
        <translation>Schaltplan</translation>
    </message>
    <message>
        <source>Burn Digipeater Firmware</source>
        <translation>Digipeater-Firmware flashen</translation>
    </message>
    <message>
        <source>Burn KISS TNC Firmware</source>
        <translation>KISS-TNC-Firmware flashen</translation>
    </message>
    <message>
        <source>Beacons Examples</source>
        <translation>Baken-Beispiele</translation>
    </message>
    <message>
        <source>Beacons Generator</source>
        <translation>Baken-Generator</translation>
    </message>
</context>
<context>
    <name>Tfrmstatusmsg</name>
    <message>
        <source>Comment Message</source>
        <translation>Kommentar</translation>
    </message>
    <message>
        <source>Generate Beacon String</source>
        <translation>Bakentext erzeugen</translation>
    </message>
    <message>
        <source>Beacon String</source>
        <translation>Bakentext</translation>
    </message>
</context>
</TS>
