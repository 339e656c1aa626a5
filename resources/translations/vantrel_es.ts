<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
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
        <translation>ACTUALIZACIONES EN WWW.EXAMPLE.ORG/VANTREL</translation>
    </message>
    <message>
        <source>Developer: J. Vantrel, KVELM - www.example.org/kvelm</source>
        <translation>Desarrollador: J. Vantrel, KVELM - www.example.org/kvelm</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Press OK to ignore and risk data corruption.
Press Abort to kill the program.</source>
        <translation>Pulse Aceptar para ignorarlo, con riesgo de dañar los datos.
Pulse Interrumpir para cerrar el programa.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Settings loaded successfully!</source>
        <translation>¡Configuración cargada correctamente!</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>¡Configuración guardada correctamente!</translation>
    </message>
    <message>
        <source>Serial communications failed!</source>
        <translation>¡Falló la comunicación serie!</translation>
    </message>
    <message>
        <source>No settings found in the device reply!</source>
        <translation>¡No se encontró ninguna configuración en la respuesta del equipo!</translation>
    </message>
    <message>
        <source>Callsign invalid!</source>
        <translation>¡Indicativo no válido!</translation>
    </message>
    <message>
        <source>Configuration upload error!</source>
        <translation>¡Error al enviar la configuración!</translation>
    </message>
    <message>
        <source>Configuration uploaded!</source>
        <translation>¡Configuración enviada!</translation>
    </message>
    <message>
        <source>Invalid Lat/Long!</source>
        <translation>¡Lat/Long no válida!</translation>
    </message>
    <message>
        <source>Invalid symbol!</source>
        <translation>¡Símbolo no válido!</translation>
    </message>
    <message>
        <source>Invalid Object Name!</source>
        <translation>¡Nombre de objeto no válido!</translation>
    </message>
</context>
<context>
    <name>TfrmBeaconOBJ</name>
    <message>
        <source>Name:</source>
        <translation>Nom.:</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Comment Message</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Generate Beacon String</source>
        <translation>Generar texto de la baliza</translation>
    </message>
    <message>
        <source>Object Beacon String</source>
        <translation>Texto de la baliza de objeto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>The object&apos;s name, 3 to 9 characters</source>
        <translation>El nombre del objeto, de 3 a 9 caracteres</translation>
    </message>
    <message>
        <source>Decimal degrees, negative south of the equator</source>
        <translation>Grados decimales, negativos al sur del ecuador</translation>
    </message>
    <message>
        <source>Decimal degrees, negative west of Greenwich</source>
        <translation>Grados decimales, negativos al oeste de Greenwich</translation>
    </message>
    <message>
        <source>Two characters: the symbol table and the symbol code</source>
        <translation>Dos caracteres: la tabla de símbolos y el código del símbolo</translation>
    </message>
    <message>
        <source>Free text after the position, up to 50 characters</source>
        <translation>Texto libre tras la posición, hasta 50 caracteres</translation>
    </message>
    <message>
        <source>The generated beacon text, to copy into a beacon field of the main window</source>
        <translation>El texto de baliza generado, para copiar en un campo de baliza de la ventana principal</translation>
    </message>
</context>
<context>
    <name>TfrmBeaconsExample</name>
    <message>
        <source>Position Beacon with PHG:</source>
        <translation>Baliza de posición con PHG:</translation>
    </message>
    <message>
        <source>Status Message Beacon:</source>
        <translation>Baliza de estado:</translation>
    </message>
    <message>
        <source>Object Beacon:</source>
        <translation>Baliza de objeto:</translation>
    </message>
    <message>
        <source>Bulletin Example:</source>
        <translation>Ej. de boletín:</translation>
    </message>
    <message>
        <source>For more info, please view the 
APRS Protocol Reference</source>
        <translation>Para más información, consulte la 
APRS Protocol Reference</translation>
    </message>
    <message>
        <source>Position Beacon with PHG</source>
        <translation>Baliza de posición con PHG</translation>
    </message>
    <message>
        <source>Status Message Beacon</source>
        <translation>Baliza de estado</translation>
    </message>
    <message>
        <source>Object Beacon</source>
        <translation>Baliza de objeto</translation>
    </message>
    <message>
        <source>Bulletin Example</source>
        <translation>Ejemplo de boletín</translation>
    </message>
    <message>
        <source>APRS Protocol Reference</source>
        <translation>APRS Protocol Reference</translation>
    </message>
    <message>
        <source>Opens the APRS protocol reference document</source>
        <translation>Abre el documento de referencia del protocolo APRS</translation>
    </message>
</context>
<context>
    <name>TfrmBulletin</name>
    <message>
        <source>Bulletin Broadcast Message</source>
        <translation>Boletín para todas las estaciones</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensaje</translation>
    </message>
    <message>
        <source>Generate Bulletin String</source>
        <translation>Generar texto del boletín</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>The bulletin identifier</source>
        <translation>El identificador del boletín</translation>
    </message>
    <message>
        <source>The bulletin text, up to 50 characters</source>
        <translation>El texto del boletín, hasta 50 caracteres</translation>
    </message>
    <message>
        <source>Bulletin String</source>
        <translation>Texto del boletín</translation>
    </message>
    <message>
        <source>The generated bulletin, to copy into a beacon field of the main window; it may be changed first</source>
        <translation>El boletín generado, para copiar en un campo de baliza de la ventana principal; se puede modificar antes</translation>
    </message>
</context>
<context>
    <name>TfrmGeradorBeacons</name>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>Mensaje de estado</translation>
    </message>
    <message>
        <source>Bulletins</source>
        <translation>Boletines</translation>
    </message>
</context>
<context>
    <name>TfrmGerarBeaconPosicao</name>
    <message>
        <source>Latitude</source>
        <translation>Latitud</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitud</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Comment Message</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Generate Beacon String</source>
        <translation>Generar texto de la baliza</translation>
    </message>
    <message>
        <source>Beacon String</source>
        <translation>Texto de la baliza</translation>
    </message>
    <message>
        <source>Decimal degrees, negative south of the equator</source>
        <translation>Grados decimales, negativos al sur del ecuador</translation>
    </message>
    <message>
        <source>Decimal degrees, negative west of Greenwich</source>
        <translation>Grados decimales, negativos al oeste de Greenwich</translation>
    </message>
    <message>
        <source>Two characters: the symbol table and the symbol code</source>
        <translation>Dos caracteres: la tabla de símbolos y el código del símbolo</translation>
    </message>
    <message>
        <source>Free text after the position, up to 50 characters</source>
        <translation>Texto libre tras la posición, hasta 50 caracteres</translation>
    </message>
    <message>
        <source>The generated beacon text, to copy into a beacon field of the main window</source>
        <translation>El texto de baliza generado, para copiar en un campo de baliza de la ventana principal</translation>
    </message>
</context>
<context>
    <name>TfrmPrincipal</name>
    <message>
        <source>Read</source>
        <translation>Leer</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Open settings from a file</source>
        <translation>Abrir la configuración desde un archivo</translation>
    </message>
    <message>
        <source>Save settings to a file</source>
        <translation>Guardar la configuración en un archivo</translation>
    </message>
    <message>
        <source> Basic </source>
        <translation> Básico </translation>
    </message>
    <message>
        <source>Callsign:</source>
        <translation>Indicativo:</translation>
    </message>
    <message>
        <source>SSID:</source>
        <translation>SSID:</translation>
    </message>
    <message>
        <source>Preamb:</source>
        <translation>Preámb.:</translation>
    </message>
    <message>
        <source>Beacons Wide:</source>
        <translation>Ruta balizas:</translation>
    </message>
    <message>
        <source>Telemetry:</source>
        <translation>Telemetría:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source> Digipeater Filters </source>
        <translation> Filtros del digipeater </translation>
    </message>
    <message>
        <source>SSIDs Allowed:</source>
        <translation>SSID permitidos:</translation>
    </message>
    <message>
        <source>Type of Packets Allowed:</source>
        <translation>Paquetes permitidos:</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Ítems</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telem.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Do not repeat packets of: (blacklist callsigns and prefixes)</source>
        <translation>No repetir paquetes de: (indicativos y prefijos vetados)</translation>
    </message>
    <message>
        <source> Beacons </source>
        <translation> Balizas </translation>
    </message>
    <message>
        <source>Beacon 1:</source>
        <translation>Baliza 1:</translation>
    </message>
    <message>
        <source>Mins:</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>Beacon 2:</source>
        <translation>Baliza 2:</translation>
    </message>
    <message>
        <source>Beacon 3:</source>
        <translation>Baliza 3:</translation>
    </message>
    <message>
        <source>Beacon 4:</source>
        <translation>Baliza 4:</translation>
    </message>
    <message>
        <source>Save config in file</source>
        <translation>Guardar configuración en archivo</translation>
    </message>
    <message>
        <source>Open config in file</source>
        <translation>Abrir configuración desde archivo</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Puerto serie</translation>
    </message>
    <message>
        <source>The serial port the device is attached to</source>
        <translation>El puerto serie al que está conectado el equipo</translation>
    </message>
    <message>
        <source>Reads the settings from the device</source>
        <translation>Lee la configuración del equipo</translation>
    </message>
    <message>
        <source>Uploads the settings to the device</source>
        <translation>Envía la configuración al equipo</translation>
    </message>
    <message>
        <source>Opens the tools window: schematic and beacon generators</source>
        <translation>Abre la ventana de herramientas: esquema y generadores de balizas</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Opens settings from a file</source>
        <translation>Abre la configuración desde un archivo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Saves the settings to a file</source>
        <translation>Guarda la configuración en un archivo</translation>
    </message>
    <message>
        <source>Callsign</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <source>The station&apos;s callsign, up to 6 characters</source>
        <translation>El indicativo de la estación, hasta 6 caracteres</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>The station&apos;s SSID</source>
        <translation>El SSID de la estación</translation>
    </message>
    <message>
        <source>Preamble</source>
        <translation>Preámbulo</translation>
    </message>
    <message>
        <source>The transmit preamble</source>
        <translation>El preámbulo de transmisión</translation>
    </message>
    <message>
        <source>Beacons Wide</source>
        <translation>Ruta de las balizas</translation>
    </message>
    <message>
        <source>The path of the digipeater&apos;s own beacons</source>
        <translation>La ruta de las balizas propias del digipeater</translation>
    </message>
    <message>
        <source>Telemetry flag</source>
        <translation>Indicador de telemetría</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>Abre el sitio web del fabricante</translation>
    </message>
    <message>
        <source>Progress of the read or upload</source>
        <translation>Progreso de la lectura o del envío</translation>
    </message>
    <message>
        <source>Repeat SSID %1</source>
        <translation>Repetir SSID %1</translation>
    </message>
    <message>
        <source>Blacklisted callsign %1</source>
        <translation>Indicativo vetado %1</translation>
    </message>
    <message>
        <source>A callsign or prefix whose packets the digipeater does not repeat</source>
        <translation>Un indicativo o prefijo cuyos paquetes el digipeater no repite</translation>
    </message>
    <message>
        <source>Enable beacon %1</source>
        <translation>Activar baliza %1</translation>
    </message>
    <message>
        <source>Beacon %1</source>
        <translation>Baliza %1</translation>
    </message>
    <message>
        <source>The text beacon %1 sends, up to 80 characters</source>
        <translation>El texto que envía la baliza %1, hasta 80 caracteres</translation>
    </message>
    <message>
        <source>Beacon %1 interval, minutes</source>
        <translation>Intervalo de la baliza %1, minutos</translation>
    </message>
</context>
<context>
    <name>TfrmScheme</name>
    <message>
        <source>Schematic</source>
        <translation>Esquema</translation>
    </message>
    <message>
        <source>The wiring between the microcontroller board and the radio</source>
        <translation>El cableado entre la placa del microcontrolador y la radio</translation>
    </message>
</context>
<context>
    <name>TfrmTools</name>
    <message>
        <source>Basic Scheme</source>
        <translation>Esquema básico</translation>
    </message>
    <message>
        <source>Burn Digipeater Firmware</source>
        <translation>Grabar firmware del digipeater</translation>
    </message>
    <message>
        <source>Burn KISS TNC Firmware</source>
        <translation>Grabar firmware TNC KISS</translation>
    </message>
    <message>
        <source>Beacons Examples</source>
        <translation>Ejemplos de balizas</translation>
    </message>
    <message>
        <source>Beacons Generator</source>
        <translation>Generador de balizas</translation>
    </message>
</context>
<context>
    <name>Tfrmstatusmsg</name>
    <message>
        <source>Comment Message</source>
        <translation>Comentario</translation>
    </message>
    <message>
        <source>Generate Beacon String</source>
        <translation>Generar texto de la baliza</translation>
    </message>
    <message>
        <source>Beacon String</source>
        <translation>Texto de la baliza</translation>
    </message>
    <message>
        <source>The status text, up to 50 characters</source>
        <translation>El texto de estado, hasta 50 caracteres</translation>
    </message>
    <message>
        <source>The generated beacon text, to copy into a beacon field of the main window</source>
        <translation>El texto de baliza generado, para copiar en un campo de baliza de la ventana principal</translation>
    </message>
</context>
</TS>
