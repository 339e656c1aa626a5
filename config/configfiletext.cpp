// Configuration file text.
#include "config/configfiletext.h"

#include "app/base64.h"
#include "app/textfuncs.h"

std::string ConfigFileText(std::string_view record)
{
    // The file holds the record only as base64 text, so any byte of it survives.
    return EncodeBase64Text(record);
}

std::string RecordFromConfigFileText(std::string_view fileText)
{
    // The trim applies to the decoded record, after base64 decoding, not to the file text.
    return TrimControl(DecodeBase64Text(fileText));
}
