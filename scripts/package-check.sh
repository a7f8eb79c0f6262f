#!/usr/bin/env bash
# Installs the Debian package as an administrator would, runs the installed program headless with
# no launch argument against a private database through the profile beside it, checks that it
# shows the launch message, and purges the package.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=/opt/korva-conclusao
cluster=/tmp/korva-package-check-$$
port=5445
sudo_cmd=()
[ "$(id -u)" = 0 ] || sudo_cmd=(sudo)

deb=$(bash "$root/scripts/package.sh" | tail -n 1)
cleanup() {
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get purge -y -q korva-conclusao >/dev/null || true
    bash "$root/tests/support/pg_cluster.sh" stop "$cluster" "$port" || true
}
trap cleanup EXIT
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "$deb" >/dev/null

for file in conclusao KorvaNet.ini imagens/Notificacao.bmp imagens/NotifConclusao.bmp; do
    [ -f "$folder/$file" ] || { echo "package check: $folder/$file not installed" >&2; exit 1; }
done

bash "$root/tests/support/pg_cluster.sh" start "$cluster" "$port" "$root/db" korva_package
profile=$(mktemp)
bash "$root/scripts/write-profile.sh" "$profile" "$cluster" "$port" korva_package
"${sudo_cmd[@]}" install -m 644 "$profile" "$folder/KorvaNet.ini"
rm -f "$profile"

script=$(mktemp --suffix=.scn)
cat >"$script" <<'SCN'
launch
expect message Informação: Este módulo é parte integrante do sistema KORVA NET e só pode ser aberto pelo mesmo!
expect terminated
SCN
set +e
output=$(QT_QPA_PLATFORM=offscreen "$folder/conclusao" --script "$script" 2>&1)
status=$?
set -e
rm -f "$script"
echo "$output"
if [ $status -ne 0 ]; then
    echo "package check: the installed program failed (exit status $status)" >&2
    exit 1
fi
echo "package check: $(basename "$deb") installs, starts and shows the launch message"
