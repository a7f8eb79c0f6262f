-- Reference data for the tests and the demo. Run by load.sh with psql from inside db/, so that
-- the \copy paths below are relative to this folder.
-- Names from the lists in data/ are folded the way the lookups compare them: accents removed
-- with the program's folding table, then upper case. The one letter of the country list
-- outside that table (the Å of ILHAS ALAND) is folded too, so that every name is plain ASCII.

create function pg_temp.fold(name text) returns text language sql immutable as $$
    select upper(translate(name, 'àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜÅ',
                                 'aaeouaoaeioucuAAEOUAOAEIOUCUA'))
$$;

-- The lists hold apostrophes (D'OESTE) and no quoting: read them as CSV whose quote character
-- never occurs.
create temp table stg_uf (co_uf_ibge text, sg_uf text, no_uf text);
\copy stg_uf from 'data/uf.tsv' with (format csv, delimiter E'\t', header true, quote E'\x01')

create temp table stg_municipio (co_municipio_ibge text, co_municipio_ibge7 text,
                                 co_uf_ibge text, no_municipio text);
\copy stg_municipio from 'data/municipio.tsv' with (format csv, delimiter E'\t', header true, quote E'\x01')

create temp table stg_pais (iso_alpha2 text, no_pais text);
\copy stg_pais from 'data/pais.tsv' with (format csv, delimiter E'\t', header true, quote E'\x01')

insert into dbgeral.tb_uf (co_uf_ibge, sg_uf, no_uf)
select co_uf_ibge, sg_uf, pg_temp.fold(no_uf) from stg_uf;

insert into dbgeral.tb_municipio (co_municipio_ibge, co_municipio_ibge7, co_uf_ibge, no_municipio)
select co_municipio_ibge, co_municipio_ibge7, co_uf_ibge, pg_temp.fold(no_municipio)
from stg_municipio;

-- BRASIL is code 1, the code the program writes for a Brazilian residence; the others follow
-- in alphabetical order of their folded names, from 2.
insert into dbgeral.tb_pais (co_seq_pais, no_pais, sg_pais)
select case when iso_alpha2 = 'BR' then 1
            else 1 + row_number() over (partition by iso_alpha2 = 'BR'
                                        order by pg_temp.fold(no_pais) collate "C")
       end,
       pg_temp.fold(no_pais), iso_alpha2
from stg_pais;

-- ---------------------------------------------------------------------------------------------
-- Systems, configuration, diseases
-- ---------------------------------------------------------------------------------------------

insert into dbzudo.tb_sistema (co_seq_sistema, sg_sistema, no_sistema) values
    (1, 'ZUDO', 'Cadastro de sistemas e usuarios'),
    (2, 'KORVA_WEB', 'Consulta de notificacoes pela rede'),
    (3, 'KORVA_NET', 'Notificacao e investigacao de agravos');

-- The demo installation: Brasília, with the register of streets in use.
insert into dbkorva.tb_configuracao (co_configuracao, co_municipio_notificacao, st_localidade,
                                     dt_configuracao) values
    ('530010001', '530010', '1', date '2009-01-05');

insert into dbkorva.tb_agravo (co_cid, no_agravo, tp_agravo, tp_esfera_notificacao) values
    ('A90', 'Dengue', '1', 1),
    ('A92.0', 'Febre de Chikungunya', '1', 1),
    ('B01.9', 'Varicela sem complicação', '1', 2),
    ('J07', 'Influenza humana por novo subtipo', '1', 1),
    ('A33', 'Tétano neonatal', '1', 1),
    ('P35.0', 'Síndrome da rubéola congênita', '1', 1),
    ('B54', 'Malária', '1', 1),
    ('X29', 'Acidente por animais peçonhentos', '1', 1),
    ('W64', 'Atendimento antirrábico humano', '1', 1),
    ('Y09', 'Violência interpessoal/autoprovocada', '1', 1),
    ('Y96', 'Acidente de trabalho grave', '1', 1),
    ('Z20.9', 'Acidente de trabalho com exposição a material biológico', '1', 1),
    ('N48.5', 'Síndrome da úlcera genital', '1', 3),
    ('R36', 'Síndrome do corrimento uretral masculino', '1', 3),
    ('N72', 'Síndrome do corrimento cervical', '1', 3),
    ('A53', 'Sífilis adquirida', '1', 2),
    ('A60', 'Herpes genital', '1', 3),
    ('A63.0', 'Condiloma acuminado', '1', 3),
    ('B24', 'AIDS', '2', 1),
    ('Z21', 'Gestante HIV', '2', 1),
    ('A16.9', 'Tuberculose', '2', 1),
    ('A30.9', 'Hanseníase', '2', 1),
    ('C80', 'Câncer relacionado ao trabalho', '2', 1),
    ('F99', 'Transtornos mentais relacionados ao trabalho', '2', 1),
    ('H83.3', 'Perda auditiva induzida por ruído relacionada ao trabalho', '2', 1),
    ('J64', 'Pneumoconioses relacionadas ao trabalho', '2', 1),
    ('L98.9', 'Dermatoses ocupacionais', '2', 1),
    ('Z57.9', 'Lesões por esforços repetitivos / DORT', '2', 1),
    ('R50.9', 'Febre de origem indeterminada', '1', 0);

-- ---------------------------------------------------------------------------------------------
-- Districts, health establishments and their districts: Brasília, São Paulo, Rio de Janeiro
-- ---------------------------------------------------------------------------------------------

insert into dblocalidade.tb_distrito_vkr (co_distrito, co_sistema, no_distrito,
                                          co_municipio_ibge, st_registro_ativo) values
    ('530010001', 3, 'PLANO PILOTO', '530010', '1'),
    ('530010002', 3, 'GAMA', '530010', '1'),
    ('530010003', 3, 'TAGUATINGA', '530010', '1'),
    ('530010004', 3, 'BRAZLANDIA', '530010', '1'),
    ('530010005', 3, 'SOBRADINHO', '530010', '1'),
    ('530010006', 3, 'PLANALTINA', '530010', '1'),
    ('530010007', 3, 'PARANOA', '530010', '1'),
    ('530010008', 3, 'NUCLEO BANDEIRANTE', '530010', '1'),
    ('530010009', 3, 'CEILANDIA', '530010', '1'),
    ('530010010', 3, 'GUARA', '530010', '1'),
    ('530010011', 3, 'CRUZEIRO', '530010', '1'),
    ('530010012', 3, 'SAMAMBAIA', '530010', '1'),
    ('530010013', 3, 'SANTA MARIA', '530010', '1'),
    ('530010014', 3, 'SAO SEBASTIAO', '530010', '1'),
    ('530010015', 3, 'RECANTO DAS EMAS', '530010', '1'),
    ('530010016', 3, 'LAGO SUL', '530010', '1'),
    ('530010017', 3, 'RIACHO FUNDO', '530010', '1'),
    ('530010018', 3, 'LAGO NORTE', '530010', '1'),
    ('530010019', 3, 'CANDANGOLANDIA', '530010', '1'),
    ('530010020', 3, 'AGUAS CLARAS', '530010', '1'),
    ('530010090', 3, 'VILA PLANALTO', '530010', '0'),
    ('355030001', 3, 'SE', '355030', '1'),
    ('355030002', 3, 'BELA VISTA', '355030', '1'),
    ('355030003', 3, 'PINHEIROS', '355030', '1'),
    ('355030004', 3, 'MOOCA', '355030', '1'),
    ('355030005', 3, 'VILA MARIANA', '355030', '1'),
    ('355030006', 3, 'LIBERDADE', '355030', '1'),
    ('355030007', 3, 'BOM RETIRO', '355030', '1'),
    ('355030090', 3, 'CAMBUCI', '355030', '0'),
    ('330455001', 3, 'CENTRO', '330455', '1'),
    ('330455002', 3, 'BOTAFOGO', '330455', '1'),
    ('330455003', 3, 'COPACABANA', '330455', '1'),
    ('330455004', 3, 'LAGOA', '330455', '1'),
    ('330455005', 3, 'TIJUCA', '330455', '1'),
    -- Another system's division of Brasília: the lookups of this one never list it.
    ('530010001', 2, 'REGIAO CENTRAL', '530010', '1'),
    ('530010002', 2, 'REGIAO SUL', '530010', '1');

insert into dblocalidade.tb_estabelecimento_saude (co_estabelecimento, ds_estabelecimento,
                                                   co_cnes, co_municipio_ibge,
                                                   st_registro_ativo) values
    (10001, 'HOSPITAL DE BASE DO DISTRITO FEDERAL', '0010456', '530010', '1'),
    (10002, 'HOSPITAL REGIONAL DA ASA NORTE', '0010480', '530010', '1'),
    (10003, 'HOSPITAL REGIONAL DE TAGUATINGA', '0010502', '530010', '1'),
    (10004, 'HOSPITAL REGIONAL DE CEILANDIA', '0010529', '530010', '1'),
    (10005, 'HOSPITAL REGIONAL DO GAMA', '0010537', '530010', '1'),
    (10006, 'HOSPITAL MATERNO INFANTIL DE BRASILIA', '0010596', '530010', '1'),
    (10007, 'UNIDADE BASICA DE SAUDE 1 ASA SUL', '0010545', '530010', '1'),
    (10008, 'UNIDADE BASICA DE SAUDE 2 ASA NORTE', '0010553', '530010', '1'),
    (10009, 'UNIDADE BASICA DE SAUDE 1 GUARA', '0010561', '530010', '1'),
    (10010, 'LABORATORIO CENTRAL DE SAUDE PUBLICA DO DISTRITO FEDERAL', '0010588', '530010',
     '1'),
    (10011, 'CLINICA SANT''ANA', '0010618', '530010', '1'),
    (10012, 'CENTRO DE SAUDE 1 DO CRUZEIRO', '0010570', '530010', '0'),
    (10013, 'POSTO DE SAUDE RURAL DO PAD DF', '0010626', '530010', '0'),
    (20001, 'HOSPITAL DAS CLINICAS DA FACULDADE DE MEDICINA', '2078015', '355030', '1'),
    (20002, 'HOSPITAL SAO PAULO', '2077485', '355030', '1'),
    (20003, 'INSTITUTO DE INFECTOLOGIA EMILIO RIBAS', '2077698', '355030', '1'),
    (20004, 'UNIDADE BASICA DE SAUDE SE', '2786680', '355030', '1'),
    (20005, 'UNIDADE BASICA DE SAUDE BOM RETIRO', '2788527', '355030', '1'),
    (20006, 'ASSISTENCIA MEDICA AMBULATORIAL MOOCA', '2789310', '355030', '0'),
    (30001, 'HOSPITAL MUNICIPAL SOUZA AGUIAR', '2280183', '330455', '1'),
    (30002, 'HOSPITAL MUNICIPAL MIGUEL COUTO', '2270269', '330455', '1'),
    (30003, 'CENTRO MUNICIPAL DE SAUDE JOAO BARROS BARRETO', '2280248', '330455', '1'),
    (30004, 'CLINICA DA FAMILIA TIJUCA', '6503772', '330455', '0');

-- The central laboratory has no district: its notifications never get the district level.
insert into dblocalidade.rl_estab_saude_distrito (co_estabelecimento, co_municipio_ibge,
                                                  co_sistema, co_distrito) values
    (10001, '530010', 3, '530010001'),
    (10002, '530010', 3, '530010001'),
    (10003, '530010', 3, '530010003'),
    (10004, '530010', 3, '530010009'),
    (10005, '530010', 3, '530010002'),
    (10006, '530010', 3, '530010001'),
    (10007, '530010', 3, '530010001'),
    (10008, '530010', 3, '530010001'),
    (10009, '530010', 3, '530010010'),
    (10011, '530010', 3, '530010003'),
    (10012, '530010', 3, '530010011'),
    (10013, '530010', 3, '530010007'),
    (20001, '355030', 3, '355030003'),
    (20002, '355030', 3, '355030005'),
    (20003, '355030', 3, '355030003'),
    (20004, '355030', 3, '355030001'),
    (20005, '355030', 3, '355030007'),
    (20006, '355030', 3, '355030004'),
    (30001, '330455', 3, '330455001'),
    (30002, '330455', 3, '330455004'),
    (30003, '330455', 3, '330455003'),
    (30004, '330455', 3, '330455005');

-- ---------------------------------------------------------------------------------------------
-- Localities: neighbourhoods, the streets in them, and blocks and buildings for the
-- geographic fields
-- ---------------------------------------------------------------------------------------------

insert into dblocalidade.tb_categoria_localidade (co_seq_categoria, no_categoria,
                                                  sg_categoria) values
    (1, 'BAIRRO', 'BR'),
    (2, 'RUA', 'R'),
    (3, 'AVENIDA', 'AV'),
    (4, 'TRAVESSA', 'TV'),
    (5, 'ALAMEDA', 'AL'),
    (6, 'PRACA', 'PC'),
    (7, 'EIXO', 'EX'),
    (8, 'QUADRA', 'QD'),
    (9, 'CONJUNTO', 'CJ'),
    (10, 'BLOCO', 'BL'),
    (11, 'LOTE', 'LT');

-- Parents first: a locality names the one it lies in.
insert into dblocalidade.tb_localidade (co_seq_localidade, no_localidade, co_categoria,
                                        co_uf_ibge, co_municipio_ibge, co_distrito_vkr,
                                        co_localidade_bairro, nu_cep) values
    ('1001', 'ASA SUL', 1, '53', '530010', '530010001', null, null),
    ('1002', 'ASA NORTE', 1, '53', '530010', '530010001', null, null),
    ('1003', 'SUDOESTE', 1, '53', '530010', '530010001', null, null),
    ('1004', 'LAGO SUL', 1, '53', '530010', '530010016', null, null),
    ('1005', 'TAGUATINGA CENTRO', 1, '53', '530010', '530010003', null, null),
    ('1006', 'TAGUATINGA NORTE', 1, '53', '530010', '530010003', null, null),
    ('1007', 'CEILANDIA SUL', 1, '53', '530010', '530010009', null, null),
    ('1008', 'GUARA I', 1, '53', '530010', '530010010', null, null),
    ('1101', 'AVENIDA W3 SUL', 3, '53', '530010', '530010001', '1001', '70390000'),
    ('1102', 'AVENIDA L2 SUL', 3, '53', '530010', '530010001', '1001', '70390000'),
    ('1103', 'EIXO RODOVIARIO SUL', 7, '53', '530010', '530010001', '1001', '70300000'),
    ('1104', 'AVENIDA W3 NORTE', 3, '53', '530010', '530010001', '1002', '70710000'),
    ('1105', 'AVENIDA L2 NORTE', 3, '53', '530010', '530010001', '1002', '70710000'),
    ('1106', 'AVENIDA COMERCIAL NORTE', 3, '53', '530010', '530010003', '1006', '72115000'),
    ('1107', 'AVENIDA HELIO PRATES', 3, '53', '530010', '530010009', '1007', '72225000'),
    ('1108', 'RUA DAS PAINEIRAS', 2, '53', '530010', '530010003', '1005', '72010000'),
    ('1201', 'SQS 308', 8, '53', '530010', '530010001', '1101', '70355000'),
    ('1202', 'SQS 108', 8, '53', '530010', '530010001', '1102', '70347000'),
    ('1203', 'SQN 210', 8, '53', '530010', '530010001', '1104', '70862000'),
    ('1204', 'SQN 410', 8, '53', '530010', '530010001', '1105', '70865000'),
    ('1205', 'QNC 5', 8, '53', '530010', '530010003', '1106', '72115050'),
    ('1206', 'SQSW 300', 8, '53', '530010', '530010001', '1003', '70673000'),
    ('1301', 'A', 10, '53', '530010', '530010001', '1201', null),
    ('1302', 'B', 10, '53', '530010', '530010001', '1201', null),
    ('1303', 'C', 10, '53', '530010', '530010001', '1203', null),
    ('1304', '12', 11, '53', '530010', '530010003', '1205', null),
    ('2001', 'JARDIM PAULISTA', 1, '35', '355030', '355030003', null, null),
    ('2002', 'CONSOLACAO', 1, '35', '355030', '355030002', null, null),
    ('2003', 'VILA MARIANA', 1, '35', '355030', '355030005', null, null),
    ('2004', 'LIBERDADE', 1, '35', '355030', '355030006', null, null),
    ('2005', 'BOM RETIRO', 1, '35', '355030', '355030007', null, null),
    ('2101', 'AVENIDA PAULISTA', 3, '35', '355030', '355030003', '2001', '01311000'),
    ('2102', 'RUA AUGUSTA', 2, '35', '355030', '355030002', '2002', '01304000'),
    ('2103', 'RUA DA CONSOLACAO', 2, '35', '355030', '355030002', '2002', '01302000'),
    ('2104', 'RUA DOMINGOS DE MORAES', 2, '35', '355030', '355030005', '2003', '04010000'),
    ('2105', 'RUA JOANA D''ARC', 2, '35', '355030', '355030005', '2003', '04117000'),
    ('2106', 'RUA GALVAO BUENO', 2, '35', '355030', '355030006', '2004', '01506000'),
    ('2107', 'RUA JOSE PAULINO', 2, '35', '355030', '355030007', '2005', '01120000'),
    ('3001', 'CENTRO', 1, '33', '330455', '330455001', null, null),
    ('3002', 'BOTAFOGO', 1, '33', '330455', '330455002', null, null),
    ('3003', 'COPACABANA', 1, '33', '330455', '330455003', null, null),
    ('3004', 'IPANEMA', 1, '33', '330455', '330455004', null, null),
    ('3005', 'TIJUCA', 1, '33', '330455', '330455005', null, null),
    ('3101', 'AVENIDA RIO BRANCO', 3, '33', '330455', '330455001', '3001', '20040000'),
    ('3102', 'RUA VOLUNTARIOS DA PATRIA', 2, '33', '330455', '330455002', '3002', '22270000'),
    ('3103', 'AVENIDA ATLANTICA', 3, '33', '330455', '330455003', '3003', '22021000'),
    ('3104', 'RUA BARATA RIBEIRO', 2, '33', '330455', '330455003', '3003', '22011000'),
    ('3105', 'RUA VISCONDE DE PIRAJA', 2, '33', '330455', '330455004', '3004', '22410000'),
    ('3106', 'RUA CONDE DE BONFIM', 2, '33', '330455', '330455005', '3005', '20520000');

analyze;
