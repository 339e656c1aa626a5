#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# A parse check of a udev rules file, for systems whose udevadm has no "verify" (udev before
# 253): every rule line is a comma-separated list of KEY[{attribute}] OPERATOR "value", with
# match keys compared (== or !=) and action keys assigned (= += -= :=), and every GOTO has its
# LABEL. Prints the offending line and fails on the first fault.
# Usage: check_udev_rules.sh FILE.rules
set -euo pipefail
file=$1
match='ACTION|DEVPATH|KERNEL|KERNELS|NAME|SYMLINK|SUBSYSTEM|SUBSYSTEMS|DRIVER|DRIVERS|ATTR|ATTRS|SYSCTL|ENV|CONST|TAG|TAGS|TEST|PROGRAM|RESULT'
assign='NAME|SYMLINK|OWNER|GROUP|MODE|SECLABEL|ATTR|SYSCTL|ENV|TAG|RUN|LABEL|GOTO|IMPORT|OPTIONS'
pair="^[[:space:]]*([A-Z_]+)(\{[^}]+\})?[[:space:]]*(==|!=|\+=|-=|:=|=)[[:space:]]*\"[^\"]*\"[[:space:]]*$"
gotos=() labels=() n=0 rules=0
while IFS= read -r line || [[ -n $line ]]; do
    n=$((n + 1))
    [[ $line =~ ^[[:space:]]*(#|$) ]] && continue
    rules=$((rules + 1))
    IFS=',' read -ra pairs <<<"$line"
    for p in "${pairs[@]}"; do
        if ! [[ $p =~ $pair ]]; then
            echo "$file:$n: not KEY OP \"value\": $p"; exit 1
        fi
        key=${BASH_REMATCH[1]} op=${BASH_REMATCH[3]}
        value=$(sed -E 's/^[^"]*"([^"]*)".*$/\1/' <<<"$p")
        if [[ $op == "==" || $op == "!=" ]]; then
            [[ $key =~ ^($match)$ ]] || { echo "$file:$n: $key cannot be matched"; exit 1; }
        else
            [[ $key =~ ^($assign)$ ]] || { echo "$file:$n: $key cannot be assigned"; exit 1; }
        fi
        [[ $key == GOTO ]] && gotos+=("$value")
        [[ $key == LABEL ]] && labels+=("$value")
    done
done <"$file"
((rules > 0)) || { echo "$file: no rules"; exit 1; }
for g in "${gotos[@]}"; do
    printf '%s\n' "${labels[@]}" | grep -qx "$g" || { echo "$file: GOTO \"$g\" has no LABEL"; exit 1; }
done
