<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>ClickLabel</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
</context>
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
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>The object&apos;s name, 3 to 9 characters</source>
        <translation>Der Name des Objekts, 3 bis 9 Zeichen</translation>
    </message>
    <message>
        <source>Decimal degrees, negative south of the equator</source>
        <translation>Dezimalgrad, negativ südlich des Äquators</translation>
    </message>
    <message>
        <source>Decimal degrees, negative west of Greenwich</source>
        <translation>Dezimalgrad, negativ westlich von Greenwich</translation>
    </message>
    <message>
        <source>Two characters: the symbol table and the symbol code</source>
        <translation>Zwei Zeichen: die Symboltabelle und der Symbolcode</translation>
    </message>
    <message>
        <source>Free text after the position, up to 50 characters</source>
        <translation>Freier Text nach der Position, bis zu 50 Zeichen</translation>
    </message>
    <message>
        <source>The generated beacon text, to copy into a beacon field of the main window</source>
        <translation>Der erzeugte Bakentext, zum Kopieren in ein Bakenfeld des Hauptfensters</translation>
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
    <message>
        <source>Position Beacon with PHG</source>
        <translation>Positionsbake mit PHG</translation>
    </message>
    <message>
        <source>Status Message Beacon</source>
        <translation>Statusbake</translation>
    </message>
    <message>
        <source>Object Beacon</source>
        <translation>Objektbake</translation>
    </message>
    <message>
        <source>Bulletin Example</source>
        <translation>Bulletin-Beispiel</translation>
    </message>
    <message>
        <source>APRS Protocol Reference</source>
        <translation>APRS Protocol Reference</translation>
    </message>
    <message>
        <source>Opens the APRS protocol reference document</source>
        <translation>Öffnet die Referenz des APRS-Protokolls</translation>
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
    <message>
        <source>Number</source>
        <translation>Nummer</translation>
    </message>
    <message>
        <source>The bulletin identifier</source>
        <translation>Die Kennung des Bulletins</translation>
    </message>
    <message>
        <source>The bulletin text, up to 50 characters</source>
        <translation>Der Text des Bulletins, bis zu 50 Zeichen</translation>
    </message>
    <message>
        <source>Bulletin String</source>
        <translation>Bulletin-Text</translation>
    </message>
    <message>
        <source>The generated bulletin, to copy into a beacon field of the main window; it may be changed first</source>
        <translation>Das erzeugte Bulletin, zum Kopieren in ein Bakenfeld des Hauptfensters; es kann vorher geändert werden</translation>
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
    <message>
        <source>Decimal degrees, negative south of the equator</source>
        <translation>Dezimalgrad, negativ südlich des Äquators</translation>
    </message>
    <message>
        <source>Decimal degrees, negative west of Greenwich</source>
        <translation>Dezimalgrad, negativ westlich von Greenwich</translation>
    </message>
    <message>
        <source>Two characters: the symbol table and the symbol code</source>
        <translation>Zwei Zeichen: die Symboltabelle und der Symbolcode</translation>
    </message>
    <message>
        <source>Free text after the position, up to 50 characters</source>
        <translation>Freier Text nach der Position, bis zu 50 Zeichen</translation>
    </message>
    <message>
        <source>The generated beacon text, to copy into a beacon field of the main window</source>
        <translation>Der erzeugte Bakentext, zum Kopieren in ein Bakenfeld des Hauptfensters</translation>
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
    <message>
        <source>Serial port</source>
        <translation>Serielle Schnittstelle</translation>
    </message>
    <message>
        <source>The serial port the device is attached to</source>
        <translation>Die serielle Schnittstelle, an der das Gerät hängt</translation>
    </message>
    <message>
        <source>Reads the settings from the device</source>
        <translation>Liest die Einstellungen aus dem Gerät</translation>
    </message>
    <message>
        <source>Uploads the settings to the device</source>
        <translation>Sendet die Einstellungen an das Gerät</translation>
    </message>
    <message>
        <source>Opens the tools window: schematic and beacon generators</source>
        <translation>Öffnet das Werkzeugfenster: Schaltplan und Baken-Generatoren</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Opens settings from a file</source>
        <translation>Öffnet Einstellungen aus einer Datei</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Saves the settings to a file</source>
        <translation>Speichert die Einstellungen in einer Datei</translation>
    </message>
    <message>
        <source>Callsign</source>
        <translation>Rufzeichen</translation>
    </message>
    <message>
        <source>The station&apos;s callsign, up to 6 characters</source>
        <translation>Das Rufzeichen der Station, bis zu 6 Zeichen</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>The station&apos;s SSID</source>
        <translation>Die SSID der Station</translation>
    </message>
    <message>
        <source>Preamble</source>
        <translation>Präambel</translation>
    </message>
    <message>
        <source>The transmit preamble</source>
        <translation>Die Sende-Präambel (TX-Delay)</translation>
    </message>
    <message>
        <source>Beacons Wide</source>
        <translation>Baken-Pfad</translation>
    </message>
    <message>
        <source>The path of the digipeater&apos;s own beacons</source>
        <translation>Der Pfad der eigenen Baken des Digipeaters</translation>
    </message>
    <message>
        <source>Telemetry flag</source>
        <translation>Telemetrie-Kennzeichen</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>Öffnet die Website des Herstellers</translation>
    </message>
    <message>
        <source>Progress of the read or upload</source>
        <translation>Fortschritt beim Lesen oder Senden</translation>
    </message>
    <message>
        <source>Repeat SSID %1</source>
        <translation>SSID %1 wiederholen</translation>
    </message>
    <message>
        <source>Blacklisted callsign %1</source>
        <translation>Gesperrtes Rufzeichen %1</translation>
    </message>
    <message>
        <source>A callsign or prefix whose packets the digipeater does not repeat</source>
        <translation>Ein Rufzeichen oder Präfix, dessen Pakete der Digipeater nicht wiederholt</translation>
    </message>
    <message>
        <source>Enable beacon %1</source>
        <translation>Bake %1 einschalten</translation>
    </message>
    <message>
        <source>Beacon %1</source>
        <translation>Bake %1</translation>
    </message>
    <message>
        <source>The text beacon %1 sends, up to 80 characters</source>
        <translation>Der Text, den Bake %1 sendet, bis zu 80 Zeichen</translation>
    </message>
    <message>
        <source>Beacon %1 interval, minutes</source>
        <translation>Intervall von Bake %1, Minuten</translation>
    </message>
</context>
<context>
    <name>TfrmScheme</name>
    <message>
        <source>Schematic</source>
        <translation>Schaltplan</translation>
    </message>
    <message>
        <source>The wiring between the microcontroller board and the radio</source>
        <translation>Die Verdrahtung zwischen Mikrocontroller-Board und Funkgerät</translation>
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
    <message>
        <source>The status text, up to 50 characters</source>
        <translation>Der Statustext, bis zu 50 Zeichen</translation>
    </message>
    <message>
        <source>The generated beacon text, to copy into a beacon field of the main window</source>
        <translation>Der erzeugte Bakentext, zum Kopieren in ein Bakenfeld des Hauptfensters</translation>
    </message>
</context>
</TS>
