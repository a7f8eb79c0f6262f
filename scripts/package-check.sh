#!/usr/bin/env bash
# Installs the Debian package as an administrator would and checks it: the profile is readable
# by root and the group korva-conclusao only; the installed program, run headless with no launch
# argument against a private database through the profile beside it, shows the launch message to
# a member of that group and cannot read the profile for anyone else; a reinstallation keeps an
# edited profile and the group the administrator gave it. Then it purges the package.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
folder=/opt/korva-conclusao
profile=$folder/KorvaNet.ini
group=korva-conclusao
cluster=/tmp/korva-package-check-$$
port=5445
sudo_cmd=()
[ "$(id -u)" = 0 ] || sudo_cmd=(sudo)
fail() { echo "package check: $*" >&2; exit 1; }

deb=$(bash "$root/scripts/package.sh" | tail -n 1)
apt_install() {
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends \
        -o Dpkg::Options::=--force-confold "$@" "$deb" >/dev/null
}
cleanup() {
    DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get purge -y -q korva-conclusao >/dev/null || true
    bash "$root/tests/support/pg_cluster.sh" stop "$cluster" "$port" || true
}
trap cleanup EXIT
apt_install

for file in conclusao KorvaNet.ini imagens/Notificacao.bmp imagens/NotifConclusao.bmp; do
    [ -f "$folder/$file" ] || fail "$folder/$file not installed"
done
owner=$(stat -c '%a %U %G' "$profile")
[ "$owner" = "640 root $group" ] || fail "the profile is $owner, not 640 root $group"

bash "$root/tests/support/pg_cluster.sh" start "$cluster" "$port" "$root/db" korva_package
written=$(mktemp)
bash "$root/scripts/write-profile.sh" "$written" "$cluster" "$port" korva_package
"${sudo_cmd[@]}" install -m 640 -g "$group" "$written" "$profile"
rm -f "$written"

script=$(mktemp --suffix=.scn)
chmod 644 "$script"
# Run as nobody, in the profile's group or not, the way a person at the workstation runs it.
run_as_nobody() {
    "${sudo_cmd[@]}" env QT_QPA_PLATFORM=offscreen HOME=/tmp \
        runuser -u nobody "$@" -- "$folder/conclusao" --script "$script" 2>&1
}
cat >"$script" <<'SCN'
launch
expect message Informação: Este módulo é parte integrante do sistema KORVA NET e só pode ser aberto pelo mesmo!
expect terminated
SCN
set +e
output=$(run_as_nobody -g "$group")
status=$?
set -e
echo "$output"
[ $status -eq 0 ] || fail "the installed program failed for a member of $group (exit status $status)"

cat >"$script" <<'SCN'
launch
expect message Atenção: Favor verifica o driver utilizado no KorvaNet.ini\nArquivo não encontrado ou sem permissão de leitura: /opt/korva-conclusao/KorvaNet.ini
SCN
run_as_nobody -g nogroup >/dev/null || fail "the profile is readable outside $group"
rm -f "$script"

# An edited profile and the group an administrator gave it outlive a reinstallation.
"${sudo_cmd[@]}" chgrp daemon "$profile"
before=$("${sudo_cmd[@]}" sha256sum "$profile")
apt_install --reinstall
[ "$("${sudo_cmd[@]}" sha256sum "$profile")" = "$before" ] || fail "the reinstallation replaced the edited profile"
owner=$(stat -c '%a %U %G' "$profile")
[ "$owner" = "640 root daemon" ] || fail "after the reinstallation the profile is $owner"
echo "package check: $(basename "$deb") installs its profile for root and $group only, starts, shows the launch message and keeps an edited profile"
