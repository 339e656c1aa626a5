<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
        <translation>ATUALIZAÇÕES EM WWW.EXAMPLE.ORG/VANTREL</translation>
    </message>
    <message>
        <source>Developer: J. Vantrel, KVELM - www.example.org/kvelm</source>
        <translation>Autor: J. Vantrel, KVELM - www.example.org/kvelm</translation>
    </message>
</context>
<context>
    <name>ErrorDialog</name>
    <message>
        <source>Press OK to ignore and risk data corruption.
Press Abort to kill the program.</source>
        <translation>Pressione OK para ignorar, com risco de corromper os dados.
Pressione Cancelar para encerrar o programa.</translation>
    </message>
</context>
<context>
    <name>Outcome</name>
    <message>
        <source>Settings loaded successfully!</source>
        <translation>Configurações carregadas com sucesso!</translation>
    </message>
    <message>
        <source>Settings saved successfully!</source>
        <translation>Configurações salvas com sucesso!</translation>
    </message>
    <message>
        <source>Serial communications failed!</source>
        <translation>Falha na comunicação serial!</translation>
    </message>
    <message>
        <source>No settings found in the device reply!</source>
        <translation>Nenhuma configuração encontrada na resposta do dispositivo!</translation>
    </message>
    <message>
        <source>Callsign invalid!</source>
        <translation>Indicativo inválido!</translation>
    </message>
    <message>
        <source>Configuration upload error!</source>
        <translation>Erro ao enviar a configuração!</translation>
    </message>
    <message>
        <source>Configuration uploaded!</source>
        <translation>Configuração enviada!</translation>
    </message>
    <message>
        <source>Invalid Lat/Long!</source>
        <translation>Lat/Long inválida!</translation>
    </message>
    <message>
        <source>Invalid symbol!</source>
        <translation>Símbolo inválido!</translation>
    </message>
    <message>
        <source>Invalid Object Name!</source>
        <translation>Nome de objeto inválido!</translation>
    </message>
</context>
<context>
    <name>TfrmBeaconOBJ</name>
    <message>
        <source>Name:</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Comment Message</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Generate Beacon String</source>
        <translation>Gerar texto do beacon</translation>
    </message>
    <message>
        <source>Object Beacon String</source>
        <translation>Texto do beacon de objeto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>The object&apos;s name, 3 to 9 characters</source>
        <translation>O nome do objeto, de 3 a 9 caracteres</translation>
    </message>
    <message>
        <source>Decimal degrees, negative south of the equator</source>
        <translation>Graus decimais, negativos ao sul do equador</translation>
    </message>
    <message>
        <source>Decimal degrees, negative west of Greenwich</source>
        <translation>Graus decimais, negativos a oeste de Greenwich</translation>
    </message>
    <message>
        <source>Two characters: the symbol table and the symbol code</source>
        <translation>Dois caracteres: a tabela de símbolos e o código do símbolo</translation>
    </message>
    <message>
        <source>Free text after the position, up to 50 characters</source>
        <translation>Texto livre após a posição, até 50 caracteres</translation>
    </message>
    <message>
        <source>The generated beacon text, to copy into a beacon field of the main window</source>
        <translation>O texto de beacon gerado, para copiar em um campo de beacon da janela principal</translation>
    </message>
</context>
<context>
    <name>TfrmBeaconsExample</name>
    <message>
        <source>Position Beacon with PHG:</source>
        <translation>Beacon de posição com PHG:</translation>
    </message>
    <message>
        <source>Status Message Beacon:</source>
        <translation>Beacon de status:</translation>
    </message>
    <message>
        <source>Object Beacon:</source>
        <translation>Beacon de obj.:</translation>
    </message>
    <message>
        <source>Bulletin Example:</source>
        <translation>Ex. de boletim:</translation>
    </message>
    <message>
        <source>For more info, please view the 
APRS Protocol Reference</source>
        <translation>Para mais informações, consulte a 
APRS Protocol Reference</translation>
    </message>
    <message>
        <source>Position Beacon with PHG</source>
        <translation>Beacon de posição com PHG</translation>
    </message>
    <message>
        <source>Status Message Beacon</source>
        <translation>Beacon de status</translation>
    </message>
    <message>
        <source>Object Beacon</source>
        <translation>Beacon de objeto</translation>
    </message>
    <message>
        <source>Bulletin Example</source>
        <translation>Exemplo de boletim</translation>
    </message>
    <message>
        <source>APRS Protocol Reference</source>
        <translation>APRS Protocol Reference</translation>
    </message>
    <message>
        <source>Opens the APRS protocol reference document</source>
        <translation>Abre o documento de referência do protocolo APRS</translation>
    </message>
</context>
<context>
    <name>TfrmBulletin</name>
    <message>
        <source>Bulletin Broadcast Message</source>
        <translation>Boletim para todas as estações</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Número:</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Mensagem</translation>
    </message>
    <message>
        <source>Generate Bulletin String</source>
        <translation>Gerar texto do boletim</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Número</translation>
    </message>
    <message>
        <source>The bulletin identifier</source>
        <translation>O identificador do boletim</translation>
    </message>
    <message>
        <source>The bulletin text, up to 50 characters</source>
        <translation>O texto do boletim, até 50 caracteres</translation>
    </message>
    <message>
        <source>Bulletin String</source>
        <translation>Texto do boletim</translation>
    </message>
    <message>
        <source>The generated bulletin, to copy into a beacon field of the main window; it may be changed first</source>
        <translation>O boletim gerado, para copiar em um campo de beacon da janela principal; pode ser alterado antes</translation>
    </message>
</context>
<context>
    <name>TfrmGeradorBeacons</name>
    <message>
        <source>Position</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>Object</source>
        <translation>Objeto</translation>
    </message>
    <message>
        <source>Status Message</source>
        <translation>Mensagem de status</translation>
    </message>
    <message>
        <source>Bulletins</source>
        <translation>Boletins</translation>
    </message>
</context>
<context>
    <name>TfrmGerarBeaconPosicao</name>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message>
        <source>Comment Message</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Generate Beacon String</source>
        <translation>Gerar texto do beacon</translation>
    </message>
    <message>
        <source>Beacon String</source>
        <translation>Texto do beacon</translation>
    </message>
    <message>
        <source>Decimal degrees, negative south of the equator</source>
        <translation>Graus decimais, negativos ao sul do equador</translation>
    </message>
    <message>
        <source>Decimal degrees, negative west of Greenwich</source>
        <translation>Graus decimais, negativos a oeste de Greenwich</translation>
    </message>
    <message>
        <source>Two characters: the symbol table and the symbol code</source>
        <translation>Dois caracteres: a tabela de símbolos e o código do símbolo</translation>
    </message>
    <message>
        <source>Free text after the position, up to 50 characters</source>
        <translation>Texto livre após a posição, até 50 caracteres</translation>
    </message>
    <message>
        <source>The generated beacon text, to copy into a beacon field of the main window</source>
        <translation>O texto de beacon gerado, para copiar em um campo de beacon da janela principal</translation>
    </message>
</context>
<context>
    <name>TfrmPrincipal</name>
    <message>
        <source>Read</source>
        <translation>Ler</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Open settings from a file</source>
        <translation>Abrir configurações de um arquivo</translation>
    </message>
    <message>
        <source>Save settings to a file</source>
        <translation>Salvar configurações em um arquivo</translation>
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
        <translation>Preâmb.:</translation>
    </message>
    <message>
        <source>Beacons Wide:</source>
        <translation>Rota beacons:</translation>
    </message>
    <message>
        <source>Telemetry:</source>
        <translation>Telemetria:</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source> Digipeater Filters </source>
        <translation> Filtros do digipeater </translation>
    </message>
    <message>
        <source>SSIDs Allowed:</source>
        <translation>SSIDs permitidos:</translation>
    </message>
    <message>
        <source>Type of Packets Allowed:</source>
        <translation>Tipos de pacote permitidos:</translation>
    </message>
    <message>
        <source>Positions</source>
        <translation>Posições</translation>
    </message>
    <message>
        <source>Objects</source>
        <translation>Objetos</translation>
    </message>
    <message>
        <source>Itens</source>
        <translation>Itens</translation>
    </message>
    <message>
        <source>Telemetry</source>
        <translation>Telem.</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Msg.</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Outros</translation>
    </message>
    <message>
        <source>Do not repeat packets of: (blacklist callsigns and prefixes)</source>
        <translation>Não repetir pacotes de: (indicativos/prefixos bloqueados)</translation>
    </message>
    <message>
        <source> Beacons </source>
        <translation> Beacons </translation>
    </message>
    <message>
        <source>Beacon 1:</source>
        <translation>Beacon 1:</translation>
    </message>
    <message>
        <source>Mins:</source>
        <translation>Min.:</translation>
    </message>
    <message>
        <source>Beacon 2:</source>
        <translation>Beacon 2:</translation>
    </message>
    <message>
        <source>Beacon 3:</source>
        <translation>Beacon 3:</translation>
    </message>
    <message>
        <source>Beacon 4:</source>
        <translation>Beacon 4:</translation>
    </message>
    <message>
        <source>Save config in file</source>
        <translation>Salvar configuração em arquivo</translation>
    </message>
    <message>
        <source>Open config in file</source>
        <translation>Abrir configuração de arquivo</translation>
    </message>
    <message>
        <source>Serial port</source>
        <translation>Porta serial</translation>
    </message>
    <message>
        <source>The serial port the device is attached to</source>
        <translation>A porta serial à qual o dispositivo está conectado</translation>
    </message>
    <message>
        <source>Reads the settings from the device</source>
        <translation>Lê as configurações do dispositivo</translation>
    </message>
    <message>
        <source>Uploads the settings to the device</source>
        <translation>Envia as configurações ao dispositivo</translation>
    </message>
    <message>
        <source>Opens the tools window: schematic and beacon generators</source>
        <translation>Abre a janela de ferramentas: esquema e geradores de beacon</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Opens settings from a file</source>
        <translation>Abre configurações de um arquivo</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Saves the settings to a file</source>
        <translation>Salva as configurações em um arquivo</translation>
    </message>
    <message>
        <source>Callsign</source>
        <translation>Indicativo</translation>
    </message>
    <message>
        <source>The station&apos;s callsign, up to 6 characters</source>
        <translation>O indicativo da estação, até 6 caracteres</translation>
    </message>
    <message>
        <source>SSID</source>
        <translation>SSID</translation>
    </message>
    <message>
        <source>The station&apos;s SSID</source>
        <translation>O SSID da estação</translation>
    </message>
    <message>
        <source>Preamble</source>
        <translation>Preâmbulo</translation>
    </message>
    <message>
        <source>The transmit preamble</source>
        <translation>O preâmbulo de transmissão</translation>
    </message>
    <message>
        <source>Beacons Wide</source>
        <translation>Rota dos beacons</translation>
    </message>
    <message>
        <source>The path of the digipeater&apos;s own beacons</source>
        <translation>O caminho dos beacons do próprio digipeater</translation>
    </message>
    <message>
        <source>Telemetry flag</source>
        <translation>Indicador de telemetria</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site</source>
        <translation>Abre o site do fabricante</translation>
    </message>
    <message>
        <source>Progress of the read or upload</source>
        <translation>Progresso da leitura ou do envio</translation>
    </message>
    <message>
        <source>Repeat SSID %1</source>
        <translation>Repetir SSID %1</translation>
    </message>
    <message>
        <source>Blacklisted callsign %1</source>
        <translation>Indicativo bloqueado %1</translation>
    </message>
    <message>
        <source>A callsign or prefix whose packets the digipeater does not repeat</source>
        <translation>Um indicativo ou prefixo cujos pacotes o digipeater não repete</translation>
    </message>
    <message>
        <source>Enable beacon %1</source>
        <translation>Ativar beacon %1</translation>
    </message>
    <message>
        <source>Beacon %1</source>
        <translation>Beacon %1</translation>
    </message>
    <message>
        <source>The text beacon %1 sends, up to 80 characters</source>
        <translation>O texto que o beacon %1 envia, até 80 caracteres</translation>
    </message>
    <message>
        <source>Beacon %1 interval, minutes</source>
        <translation>Intervalo do beacon %1, minutos</translation>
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
        <translation>A ligação entre a placa do microcontrolador e o rádio</translation>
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
        <translation>Gravar firmware do digipeater</translation>
    </message>
    <message>
        <source>Burn KISS TNC Firmware</source>
        <translation>Gravar firmware KISS TNC</translation>
    </message>
    <message>
        <source>Beacons Examples</source>
        <translation>Exemplos de beacons</translation>
    </message>
    <message>
        <source>Beacons Generator</source>
        <translation>Gerador de beacons</translation>
    </message>
</context>
<context>
    <name>Tfrmstatusmsg</name>
    <message>
        <source>Comment Message</source>
        <translation>Comentário</translation>
    </message>
    <message>
        <source>Generate Beacon String</source>
        <translation>Gerar texto do beacon</translation>
    </message>
    <message>
        <source>Beacon String</source>
        <translation>Texto do beacon</translation>
    </message>
    <message>
        <source>The status text, up to 50 characters</source>
        <translation>O texto de status, até 50 caracteres</translation>
    </message>
    <message>
        <source>The generated beacon text, to copy into a beacon field of the main window</source>
        <translation>O texto de beacon gerado, para copiar em um campo de beacon da janela principal</translation>
    </message>
</context>
</TS>
