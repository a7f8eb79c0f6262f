-- A national-size surveillance database on top of db/schema.sql and db/seed.sql: about 20,000
-- districts, 2,000,000 localities (São Paulo alone 109,842: 10,984 neighbourhoods and 98,858
-- streets), 500,000 health establishments and 1,000,000 notifications, at scale 1.
-- psql variable "scale" shrinks or grows every count (São Paulo's included).
--
-- Reproducible: every choice is a hash of the row's number, never random(). Names follow
-- Brazilian frequencies roughly: MARIA is 13 % of the women, SILVA 11 % of the surnames, so
-- that MARIA ... SILVA of dengue (A90) comes back about 4,800 times.
-- The personal columns hold a same-length letter substitution of the name: not the module's
-- scrambler, which only matters for what a loaded record shows, not for its cost.

\set ON_ERROR_STOP on
set max_parallel_workers_per_gather = 0;
set maintenance_work_mem = '256MB';
set work_mem = '64MB';
set synchronous_commit = off;
-- The rows are consistent by construction: no foreign-key check per row, and the secondary
-- indexes of the big tables are built once at the end, as db/schema.sql defines them.
set session_replication_role = replica;
create temp table indices as
select schemaname, indexname, indexdef from pg_indexes
 where schemaname in ('dblocalidade', 'dbkorva')
   and tablename in ('tb_distrito_vkr', 'tb_localidade', 'tb_estabelecimento_saude',
                     'tb_notificacao')
   and indexname not like 'pk\_%';
do $$
declare i record;
begin
    for i in select * from indices loop
        execute format('drop index %I.%I', i.schemaname, i.indexname);
    end loop;
end $$;

-- A uniform fraction in [0, 1) from a number and a salt.
create function pg_temp.u(n bigint, salt int) returns float8 language sql immutable as
$$ select (hashint8(n * 7919 + salt) & 2147483647)::float8 / 2147483648.0 $$;

-- An index from 1 to size, skewed towards 1: the first item comes back size^(-1/skew) of the
-- time.
create function pg_temp.pick(n bigint, salt int, size int, skew float8) returns int
language sql immutable as
$$ select 1 + floor(size * power(pg_temp.u(n, salt), skew))::int $$;

create function pg_temp.femininos() returns text[] language sql immutable as
$$ select array[
    'MARIA', 'ANA', 'FRANCISCA', 'ANTONIA', 'ADRIANA', 'JULIANA', 'MARCIA', 'FERNANDA',
    'PATRICIA', 'ALINE', 'SANDRA', 'CAMILA', 'AMANDA', 'BRUNA', 'JESSICA', 'LETICIA',
    'JULIA', 'LUCIANA', 'VANESSA', 'MARIANA', 'GABRIELA', 'VERA', 'VITORIA', 'LARISSA',
    'CLAUDIA', 'BEATRIZ', 'LUANA', 'RITA', 'SONIA', 'RENATA', 'ELIANE', 'JOSEFA', 'SIMONE',
    'NATALIA', 'CRISTIANE', 'CARLA', 'DEBORA', 'ROSANGELA', 'JAQUELINE', 'ROSA'] $$;
create function pg_temp.masculinos() returns text[] language sql immutable as
$$ select array[
    'JOSE', 'JOAO', 'ANTONIO', 'FRANCISCO', 'CARLOS', 'PAULO', 'PEDRO', 'LUCAS', 'LUIZ',
    'MARCOS', 'LUIS', 'GABRIEL', 'RAFAEL', 'DANIEL', 'MARCELO', 'BRUNO', 'EDUARDO', 'FELIPE',
    'RAIMUNDO', 'RODRIGO', 'MANOEL', 'MATEUS', 'ANDRE', 'FERNANDO', 'FABIO', 'LEONARDO',
    'GUSTAVO', 'GUILHERME', 'LEANDRO', 'TIAGO', 'ANDERSON', 'RICARDO', 'MARCIO', 'JORGE',
    'SEBASTIAO', 'ALEXANDRE', 'ROBERTO', 'EDSON', 'DIEGO', 'VITOR'] $$;
create function pg_temp.sobrenomes() returns text[] language sql immutable as
$$ select array[
    'SILVA', 'SANTOS', 'OLIVEIRA', 'SOUZA', 'RODRIGUES', 'FERREIRA', 'ALVES', 'PEREIRA',
    'LIMA', 'GOMES', 'COSTA', 'RIBEIRO', 'MARTINS', 'CARVALHO', 'ALMEIDA', 'LOPES', 'SOARES',
    'FERNANDES', 'VIEIRA', 'BARBOSA', 'ROCHA', 'DIAS', 'NASCIMENTO', 'ANDRADE', 'MOREIRA',
    'NUNES', 'MARQUES', 'MACHADO', 'MENDES', 'FREITAS', 'CARDOSO', 'RAMOS', 'GONCALVES',
    'SANTANA', 'TEIXEIRA', 'ARAUJO', 'MELO', 'BATISTA', 'CAVALCANTE', 'MONTEIRO'] $$;
create function pg_temp.ligacoes() returns text[] language sql immutable as
$$ select array['DA', 'DOS', 'DE', 'DAS', 'DO'] $$;
create function pg_temp.temas() returns text[] language sql immutable as
$$ select array[
    'DAS FLORES', 'DAS ACACIAS', 'DOS IPES', 'DAS PALMEIRAS', 'DAS ORQUIDEAS', 'DOS PINHEIROS',
    'DAS MANGUEIRAS', 'DA PAZ', 'DA ESPERANCA', 'SAO JOSE', 'SAO JOAO', 'SANTA MARIA',
    'SANTO ANTONIO', 'NOSSA SENHORA APARECIDA', 'SAO FRANCISCO', 'BELA VISTA', 'BOA VISTA',
    'DAS AMERICAS', 'DO SOL', 'DAS ROSAS', 'DOS LIRIOS', 'DAS VIOLETAS', 'DOS EUCALIPTOS',
    'TIRADENTES', 'XV DE NOVEMBRO', 'SETE DE SETEMBRO', 'DOM PEDRO II', 'PRINCESA ISABEL',
    'DUQUE DE CAXIAS', 'MARECHAL DEODORO', 'RUI BARBOSA', 'GETULIO VARGAS', 'JUSCELINO KUBITSCHEK',
    'CASTRO ALVES', 'MONTEIRO LOBATO', 'SANTOS DUMONT', 'DO COMERCIO', 'DA INDEPENDENCIA',
    'DA REPUBLICA', 'DOS BANDEIRANTES'] $$;
create function pg_temp.tipos_bairro() returns text[] language sql immutable as
$$ select array[
    'JARDIM', 'VILA', 'PARQUE', 'CONJUNTO HABITACIONAL', 'RESIDENCIAL', 'CHACARA', 'LOTEAMENTO',
    'NUCLEO', 'CIDADE', 'PORTAL'] $$;
-- Street categories of the seed with their share: RUA 75 %, AVENIDA, TRAVESSA, ALAMEDA, PRACA.
create temp table tipos_rua (i serial, co_categoria int, nome text);
insert into tipos_rua (co_categoria, nome) values
    (2, 'RUA'), (3, 'AVENIDA'), (4, 'TRAVESSA'), (5, 'ALAMEDA'), (6, 'PRACA');

-- A place name: a person's (first name and surname) or a theme.
create function pg_temp.nome_lugar(n bigint, salt int) returns text language sql immutable as $$
    select case when pg_temp.u(n, salt) < 0.55
        then (pg_temp.masculinos())[pg_temp.pick(n, salt + 1, 40, 1.4)] || ' '
             || (pg_temp.sobrenomes())[pg_temp.pick(n, salt + 2, 40, 1.4)]
        else (pg_temp.temas())[pg_temp.pick(n, salt + 3, 40, 1.3)] end
$$;

-- One row per municipality: its share of everything, and where its codes start. São Paulo,
-- Rio de Janeiro and Brasília lead; the others follow a Zipf-like curve in a fixed order.
create temp table plano as
with ordem as (
    select co_municipio_ibge as mun, co_uf_ibge as uf,
           row_number() over (order by case co_municipio_ibge when '355030' then 1
                                    when '330455' then 2 when '530010' then 3 else 4 end,
                              hashtext(co_municipio_ibge)) as r
      from dbgeral.tb_municipio),
peso as (select *, 1.0 / power(r, 0.85) as w from ordem),
total as (select sum(w) filter (where r > 1) as w from peso),
contagem as (
    select p.mun, p.uf, p.r,
           case when p.r = 1 then round(109842 * :scale)
                else greatest(3, round((2000000 - 109842) * :scale * p.w / t.w)) end::int as loc,
           case when p.r = 1 then round(96 * least(1, :scale * 4))
                else 1 + abs(hashtext(p.mun)) % 6 end::int as dist,
           greatest(2, round(500000 * :scale * p.w / (t.w + 1)))::int as unid
      from peso p, total t)
select mun, uf, r, dist, greatest(1, loc / 10) as bairros, loc - greatest(1, loc / 10) as ruas,
       unid,
       coalesce(sum(greatest(1, loc / 10)) over (order by r rows between unbounded preceding
                                                     and 1 preceding), 0) as base_bairro,
       coalesce(sum(loc - greatest(1, loc / 10)) over (order by r rows between unbounded
                                                           preceding and 1 preceding), 0)
           as base_rua,
       coalesce(sum(unid) over (order by r rows between unbounded preceding and 1 preceding), 0)
           as base_unid
  from contagem;
create index on plano (r);
analyze plano;

\echo districts
insert into dblocalidade.tb_distrito_vkr (co_distrito, co_sistema, no_distrito,
                                          co_municipio_ibge, st_registro_ativo)
select p.mun || lpad((99 + d)::text, 3, '0'), 3,
       pg_temp.nome_lugar(p.r * 1000 + d, 10) || ' ' || d, p.mun,
       case when pg_temp.u(p.r * 1000 + d, 11) < 0.97 then '1' else '0' end
  from plano p, generate_series(1, p.dist) d;

\echo neighbourhoods
insert into dblocalidade.tb_localidade (co_seq_localidade, no_localidade, co_categoria,
                                        co_uf_ibge, co_municipio_ibge, co_distrito_vkr,
                                        co_localidade_bairro, nu_cep)
select (10000000 + p.base_bairro + b)::text,
       (pg_temp.tipos_bairro())[pg_temp.pick(p.base_bairro + b, 20, 10, 2.2)] || ' ' || pg_temp.nome_lugar(p.base_bairro + b, 21),
       1, p.uf, p.mun,
       p.mun || lpad((99 + 1 + abs(hashint8(p.base_bairro + b)) % p.dist)::text, 3, '0'),
       null, null
  from plano p, generate_series(1, p.bairros) b;

\echo streets
insert into dblocalidade.tb_localidade (co_seq_localidade, no_localidade, co_categoria,
                                        co_uf_ibge, co_municipio_ibge, co_distrito_vkr,
                                        co_localidade_bairro, nu_cep)
select (1000000 + p.base_rua + s)::text, t.nome || ' ' || pg_temp.nome_lugar(p.base_rua + s, 31),
       t.co_categoria, p.uf, p.mun, bairro.co_distrito_vkr, bairro.co_seq_localidade,
       lpad((abs(hashint8(p.base_rua + s)) % 99999999)::text, 8, '0')
  from plano p
 cross join generate_series(1, p.ruas) s
 cross join lateral (select (10000000 + p.base_bairro + 1
                             + abs(hashint8(p.base_rua + s + 1)) % p.bairros)::text as codigo) b
  join dblocalidade.tb_localidade bairro on bairro.co_seq_localidade = b.codigo
  join tipos_rua t on t.i = pg_temp.pick(p.base_rua + s, 30, 5, 3.5);

\echo health establishments
insert into dblocalidade.tb_estabelecimento_saude (co_estabelecimento, ds_estabelecimento,
                                                   co_cnes, co_municipio_ibge, st_registro_ativo)
select 1000000 + p.base_unid + e,
       (array['UNIDADE BASICA DE SAUDE', 'POSTO DE SAUDE', 'CENTRO DE SAUDE', 'HOSPITAL',
              'CLINICA', 'CONSULTORIO', 'LABORATORIO', 'POLICLINICA', 'PRONTO SOCORRO',
              'HOSPITAL MUNICIPAL'])[pg_temp.pick(p.base_unid + e, 40, 10, 1.8)]
           || ' ' || pg_temp.nome_lugar(p.base_unid + e, 41),
       lpad((3000000 + p.base_unid + e)::text, 7, '0'), p.mun,
       case when pg_temp.u(p.base_unid + e, 42) < 0.95 then '1' else '0' end
  from plano p, generate_series(1, p.unid) e;

\echo notifications
insert into dbkorva.tb_notificacao (
    co_cid, nu_notificacao, dt_notificacao, co_municipio_notificacao, co_uf_notificacao,
    co_unidade_notificacao, dt_diagnostico_sintoma, ds_semana_notificacao, ds_semana_sintoma,
    dt_digitacao, no_nome_paciente, ds_chave_fonetica, dt_nascimento, nu_idade, tp_sexo,
    tp_raca_cor, co_uf_residencia, co_municipio_residencia, co_pais_residencia, tp_notificacao,
    tp_sistema, tp_duplicidade, tp_fluxo_retorno, st_fluxo_retorno_recebido)
select n.cid, lpad((n.k % 9999999)::text, 7, '0'), n.dt, p.mun, p.uf,
       (1000000 + p.base_unid + 1 + abs(hashint8(n.k)) % p.unid)::text, n.dt - 3,
       to_char(n.dt, 'IYYYIW'), to_char(n.dt - 3, 'IYYYIW'), n.dt + 2,
       translate(n.nome, 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'QWERTYUIOPASDFGHJKLZXCVBNM'),
       split_part(n.nome, ' ', 1) || n.sobrenome, n.nascimento,
       '4' || lpad((case when n.nascimento is null then pg_temp.pick(n.k, 57, 90, 1)
                         else greatest(0, extract(year from age(n.dt, n.nascimento)))::int
                    end)::text, 3, '0'),
       n.sexo, '1', p.uf, p.mun, '1', '2', '1',
       case when pg_temp.u(n.k, 58) < 0.03 then '1'
            when pg_temp.u(n.k, 58) < 0.04 then '2' end,
       '0', '2'
  from (select k,
               case when pg_temp.u(k, 50) < 0.70 then 'A90'
                    else (array['A92.0', 'B01.9', 'A16.9', 'A30.9', 'R50.9'])[
                             pg_temp.pick(k, 51, 5, 1)] end as cid,
               date '2007-01-01' + (abs(hashint8(k)) % 6570)::int as dt,
               case when pg_temp.u(k, 55) < 0.5 then 'F' else 'M' end as sexo,
               case when pg_temp.u(k, 55) < 0.5
                    then (pg_temp.femininos())[pg_temp.pick(k, 56, 40, 1.81)]
                    else (pg_temp.masculinos())[pg_temp.pick(k, 56, 40, 1.81)] end
                   || ' ' || (pg_temp.ligacoes())[pg_temp.pick(k, 52, 5, 1)] || ' '
                   || (pg_temp.sobrenomes())[pg_temp.pick(k, 59, 40, 1.67)] as nome,
               (pg_temp.sobrenomes())[pg_temp.pick(k, 59, 40, 1.67)] as sobrenome,
               case when pg_temp.u(k, 53) < 0.7
                    then date '1930-01-01' + (abs(hashint8(k * 3)) % 32000)::int end
                   as nascimento,
               pg_temp.pick(k, 54, 5570, 2.5) as r
          from generate_series(1, round(1000000 * :scale)::bigint) k) n
  join plano p on p.r = least(n.r, 5570);

\echo indexes
do $$
declare i record;
begin
    for i in select * from indices loop
        execute i.indexdef;
    end loop;
end $$;
reset session_replication_role;

\echo vacuum and statistics
vacuum analyze;
