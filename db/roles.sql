-- The group role of the desktops that run the notification/conclusion module: it may do what the
-- module does and nothing more. It has no login; each person's login is a member of it
-- (db/README.md). Nothing the module needs comes through PUBLIC: the script takes away what
-- every role gets by default on this database and on its schema public.
--
-- Run it in the surveillance database, as its owner or a superuser, once the backup table
-- exists (the module creates it at its first start with a login that may, such as the owner's):
--   psql -d korvanet -v ON_ERROR_STOP=1 -f db/roles.sql
-- It can be run again at any time: the role ends with exactly these rights.

do $$
begin
    if to_regclass('public.tb_backup') is null then
        raise exception 'the backup table public.tb_backup does not exist'
            using hint = 'Start the module once with the database owner''s login, which creates '
                         'it, then run this script again.';
    end if;
    if not exists (select from pg_catalog.pg_roles where rolname = 'korva_desktop') then
        create role korva_desktop nologin;
    end if;
    execute format('revoke all on database %I from public', current_database());
    execute format('revoke all on database %I from korva_desktop', current_database());
    execute format('grant connect on database %I to korva_desktop', current_database());
end
$$;

revoke all on schema public from public;
revoke all on all tables in schema public, dbgeral, dblocalidade, dbzudo, dbkorva, dbtelmar
    from korva_desktop;
revoke all on all sequences in schema public, dbgeral, dblocalidade, dbzudo, dbkorva, dbtelmar
    from korva_desktop;
revoke all on schema public, dbgeral, dblocalidade, dbzudo, dbkorva, dbtelmar from korva_desktop;

-- The schemas of the tables below.
grant usage on schema public, dbgeral, dblocalidade, dbzudo, dbkorva to korva_desktop;

-- Reference tables: the lookups, the configuration, the disease, the system's code.
grant select on
    dbzudo.tb_sistema,
    dbgeral.tb_uf, dbgeral.tb_municipio, dbgeral.tb_pais,
    dblocalidade.tb_estabelecimento_saude, dblocalidade.tb_distrito_vkr,
    dblocalidade.rl_estab_saude_distrito, dblocalidade.tb_categoria_localidade,
    dblocalidade.tb_localidade,
    dbkorva.tb_agravo, dbkorva.tb_configuracao,
    dbkorva.tb_meningite_bacteria, dbkorva.tb_meningite_etiologia, dbkorva.tb_meningite_asseptica
    to korva_desktop;

-- The notification: loaded, saved (the save and the deletion lock its row with FOR UPDATE, which
-- needs UPDATE), deleted.
grant select, insert, update, delete on dbkorva.tb_notificacao to korva_desktop;
-- The records of a deleted notification and of a removed negative notification: a key deleted
-- again re-uses its row.
grant select, insert, update on dbkorva.tb_notificacao_exclusao,
    dbkorva.tb_notificacao_exclusao_neg to korva_desktop;
-- A saved notification removes the negative notification of its unit and week.
grant select, delete on dbkorva.tb_notificacao_negativa to korva_desktop;
-- Start-up asks for the backup table by name.
grant select on public.tb_backup to korva_desktop;
