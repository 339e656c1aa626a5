<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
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
</context>
</TS>
