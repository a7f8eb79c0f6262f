-- The namesakes of the load benchmark: :namesakes notifications of MARIA DA SILVA (phonetic key
-- MARIASILVA) in Brasília, most of them dengue (A90) of a woman, the rest a man or another
-- disease of the same name, which the saves must leave alone. Birth dates repeat over twelve
-- days, one in ten absent; 3 % are marked "1" and 1 % "2" as duplicates. Reproducible: every
-- choice is a hash of the row's number. load_marks keeps each namesake's mark as generated.
\set ON_ERROR_STOP on
insert into dbkorva.tb_notificacao (
    co_cid, nu_notificacao, dt_notificacao, co_municipio_notificacao, co_uf_notificacao,
    co_unidade_notificacao, dt_diagnostico_sintoma, no_nome_paciente, ds_chave_fonetica,
    dt_nascimento, nu_idade, tp_sexo, co_uf_residencia, co_municipio_residencia,
    co_pais_residencia, tp_notificacao, tp_sistema, tp_duplicidade)
select case when h % 10 = 9 then 'A92.0' else 'A90' end,
       (1000000 + k)::text, date '2023-01-01' + (k % 400)::int, '530010', '53', '10001',
       date '2022-12-29' + (k % 400)::int,
       translate('MARIA DA SILVA', 'ABCDEFGHIJKLMNOPQRSTUVWXYZ', 'QWERTYUIOPASDFGHJKLZXCVBNM'),
       'MARIASILVA',
       case when h % 10 <> 3 then date '1975-01-20' + ((h / 10) % 12 * 740)::int end,
       '4034', case when h % 10 = 8 then 'M' else 'F' end, '53', '530010', '1', '2', '1',
       case when (h / 1000) % 100 < 3 then '1' when (h / 1000) % 100 < 4 then '2' end
  from (select k, abs(hashint8(k)) as h from generate_series(1, :namesakes) k) n;

create table public.load_marks as
select nu_notificacao, co_cid, tp_sexo, dt_nascimento, tp_duplicidade
  from dbkorva.tb_notificacao where ds_chave_fonetica = 'MARIASILVA';
create unique index on public.load_marks (nu_notificacao);
analyze;
