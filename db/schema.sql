-- The surveillance database as far as the notification/conclusion module reads and writes it.
-- The wider system owns the real database; this copy serves the tests and the demo.
-- Codes that the lookups compare with LIKE are texts; names are stored upper case without
-- accents, the way the lookups compare them. Dates are of type date: the program holds
-- them as dd/mm/yyyy texts and converts them itself, whatever the server's DateStyle.
-- The backup table is absent on purpose: the program creates it at start-up.

create schema dbgeral;
create schema dblocalidade;
create schema dbzudo;
create schema dbkorva;
create schema dbtelmar;

-- ---------------------------------------------------------------------------------------------
-- dbzudo: register of systems
-- ---------------------------------------------------------------------------------------------

-- Start-up reads the sequence code of 'KORVA_NET'; districts and unit districts are kept per
-- system under that code.
create table dbzudo.tb_sistema (
    co_seq_sistema integer not null,
    sg_sistema varchar(20) not null,
    no_sistema varchar(100),
    constraint pk_sistema primary key (co_seq_sistema),
    constraint uk_sistema_sigla unique (sg_sistema)
);

-- ---------------------------------------------------------------------------------------------
-- dbgeral: national reference tables
-- ---------------------------------------------------------------------------------------------

-- Federal units: looked up by acronym (LIKE) or IBGE code.
create table dbgeral.tb_uf (
    co_uf_ibge varchar(2) not null,
    sg_uf varchar(2) not null,
    no_uf varchar(30) not null,
    constraint pk_uf primary key (co_uf_ibge),
    constraint uk_uf_sigla unique (sg_uf)
);

-- Municipalities: looked up within a federal unit by name or 6-digit IBGE code (LIKE).
create table dbgeral.tb_municipio (
    co_municipio_ibge varchar(6) not null,
    co_municipio_ibge7 varchar(7) not null,
    co_uf_ibge varchar(2) not null,
    no_municipio varchar(60) not null,
    constraint pk_municipio primary key (co_municipio_ibge),
    constraint fk_municipio_uf foreign key (co_uf_ibge) references dbgeral.tb_uf (co_uf_ibge)
);
create index ix_municipio_uf_nome on dbgeral.tb_municipio (co_uf_ibge, no_municipio);
create index ix_municipio_uf_nome_prefixo
    on dbgeral.tb_municipio (co_uf_ibge, no_municipio varchar_pattern_ops);
create index ix_municipio_uf_codigo_prefixo
    on dbgeral.tb_municipio (co_uf_ibge, co_municipio_ibge varchar_pattern_ops);

-- Countries: code 1 is BRASIL, the code the program writes for a Brazilian residence.
create table dbgeral.tb_pais (
    co_seq_pais integer not null,
    no_pais varchar(60) not null,
    sg_pais varchar(2),
    constraint pk_pais primary key (co_seq_pais)
);
create index ix_pais_nome on dbgeral.tb_pais (no_pais);
create index ix_pais_nome_prefixo on dbgeral.tb_pais (no_pais varchar_pattern_ops);

-- ---------------------------------------------------------------------------------------------
-- dblocalidade: places
-- ---------------------------------------------------------------------------------------------

-- Health establishments: the unit of notification, looked up by name, unit code or CNES
-- within a municipality; inactive units are found only while a stored record is loaded.
create table dblocalidade.tb_estabelecimento_saude (
    co_estabelecimento integer not null,
    ds_estabelecimento varchar(100) not null,
    co_cnes varchar(7),
    co_municipio_ibge varchar(6) not null,
    st_registro_ativo varchar(1) not null default '1',
    constraint pk_estabelecimento_saude primary key (co_estabelecimento),
    constraint fk_estabelecimento_municipio foreign key (co_municipio_ibge)
        references dbgeral.tb_municipio (co_municipio_ibge)
);
create index ix_estabelecimento_municipio_nome
    on dblocalidade.tb_estabelecimento_saude (co_municipio_ibge, ds_estabelecimento,
                                              co_estabelecimento)
    include (co_cnes, st_registro_ativo);
create index ix_estabelecimento_municipio_nome_prefixo
    on dblocalidade.tb_estabelecimento_saude (co_municipio_ibge, ds_estabelecimento
                                              varchar_pattern_ops)
    include (co_estabelecimento, co_cnes, st_registro_ativo);
create index ix_estabelecimento_cnes on dblocalidade.tb_estabelecimento_saude (co_cnes);

-- Districts of a municipality, kept per system.
create table dblocalidade.tb_distrito_vkr (
    co_distrito varchar(9) not null,
    co_sistema integer not null,
    no_distrito varchar(60) not null,
    co_municipio_ibge varchar(6) not null,
    st_registro_ativo varchar(1) not null default '1',
    constraint pk_distrito_vkr primary key (co_distrito, co_sistema),
    constraint fk_distrito_sistema foreign key (co_sistema)
        references dbzudo.tb_sistema (co_seq_sistema),
    constraint fk_distrito_municipio foreign key (co_municipio_ibge)
        references dbgeral.tb_municipio (co_municipio_ibge)
);
create index ix_distrito_sistema_municipio
    on dblocalidade.tb_distrito_vkr (co_sistema, co_municipio_ibge, no_distrito, co_distrito);
create index ix_distrito_sistema_municipio_prefixo
    on dblocalidade.tb_distrito_vkr (co_sistema, co_municipio_ibge, no_distrito
                                     varchar_pattern_ops);

-- District of each health establishment: the return-flow level compares it with the
-- district of residence.
create table dblocalidade.rl_estab_saude_distrito (
    co_estabelecimento integer not null,
    co_municipio_ibge varchar(6) not null,
    co_sistema integer not null,
    co_distrito varchar(9) not null,
    constraint pk_estab_saude_distrito primary key (co_estabelecimento, co_municipio_ibge,
                                                    co_sistema),
    constraint fk_estab_distrito_estabelecimento foreign key (co_estabelecimento)
        references dblocalidade.tb_estabelecimento_saude (co_estabelecimento),
    constraint fk_estab_distrito_distrito foreign key (co_distrito, co_sistema)
        references dblocalidade.tb_distrito_vkr (co_distrito, co_sistema)
);

-- Locality categories. Neighbourhoods are the category BAIRRO; every other category is a
-- street or a finer place (the geographic fields show sg_categoria before the name).
-- No column name may repeat one of tb_localidade: the lookups name some columns unqualified.
create table dblocalidade.tb_categoria_localidade (
    co_seq_categoria integer not null,
    no_categoria varchar(60) not null,
    sg_categoria varchar(10) not null,
    constraint pk_categoria_localidade primary key (co_seq_categoria),
    constraint uk_categoria_localidade_nome unique (no_categoria)
);

-- Localities of a municipality: neighbourhoods, streets under a neighbourhood, and finer
-- places (blocks, sets, lots) under a street or under another such place. co_localidade_bairro
-- names the locality above; codes are texts because the lookups compare them with LIKE.
create table dblocalidade.tb_localidade (
    co_seq_localidade varchar(8) not null,
    no_localidade varchar(100) not null,
    co_categoria integer not null,
    co_uf_ibge varchar(2) not null,
    co_municipio_ibge varchar(6) not null,
    co_distrito_vkr varchar(9),
    co_localidade_bairro varchar(8),
    nu_cep varchar(8),
    constraint pk_localidade primary key (co_seq_localidade),
    constraint fk_localidade_categoria foreign key (co_categoria)
        references dblocalidade.tb_categoria_localidade (co_seq_categoria),
    constraint fk_localidade_municipio foreign key (co_municipio_ibge)
        references dbgeral.tb_municipio (co_municipio_ibge),
    constraint fk_localidade_superior foreign key (co_localidade_bairro)
        references dblocalidade.tb_localidade (co_seq_localidade)
);
-- Name order, and name prefix (LIKE 'X%' under any collation); the columns the lookups filter
-- on are included, so that a lookup reads no table row it then drops.
create index ix_localidade_municipio_nome
    on dblocalidade.tb_localidade (co_municipio_ibge, no_localidade, co_seq_localidade)
    include (co_categoria, co_uf_ibge, co_distrito_vkr, co_localidade_bairro);
create index ix_localidade_municipio_nome_prefixo
    on dblocalidade.tb_localidade (co_municipio_ibge, no_localidade varchar_pattern_ops)
    include (co_seq_localidade, co_categoria, co_uf_ibge, co_distrito_vkr, co_localidade_bairro);
create index ix_localidade_codigo_prefixo
    on dblocalidade.tb_localidade (co_seq_localidade varchar_pattern_ops);
create index ix_localidade_superior
    on dblocalidade.tb_localidade (co_localidade_bairro, no_localidade);

-- ---------------------------------------------------------------------------------------------
-- dbkorva: notifications and the system's own tables
-- ---------------------------------------------------------------------------------------------

-- Diseases. tp_agravo: '1' acute, '2' chronic. tp_esfera_notificacao: 1 national, 2 state,
-- 3 municipal, 0 not offered for notification (it is compared as a number).
create table dbkorva.tb_agravo (
    co_cid varchar(6) not null,
    no_agravo varchar(100) not null,
    tp_agravo varchar(1) not null,
    tp_esfera_notificacao smallint not null,
    constraint pk_agravo primary key (co_cid),
    constraint ck_agravo_tipo check (tp_agravo in ('1', '2'))
);

-- The installation's configuration: one row, read at start and when saving or deleting.
create table dbkorva.tb_configuracao (
    co_configuracao varchar(20) not null,
    co_municipio_notificacao varchar(6) not null,
    st_localidade varchar(1) not null default '0',
    dt_configuracao date,
    constraint pk_configuracao primary key (co_configuracao),
    constraint fk_configuracao_municipio foreign key (co_municipio_notificacao)
        references dbgeral.tb_municipio (co_municipio_ibge)
);

-- Notifications with their conclusion. Other programs of the system write this table too.
-- Rows are identified by the notification key; it is not unique, since an HIV/AIDS child
-- record and an adult record may share it (told apart by tp_suspeita).
-- Personal texts (names, house number, complement, reference, area code, telephone) are
-- stored scrambled, of the same length as the typed text.
create table dbkorva.tb_notificacao (
    co_cid varchar(6) not null,
    nu_notificacao varchar(7) not null,
    dt_notificacao date not null,
    co_municipio_notificacao varchar(6) not null,
    co_uf_notificacao varchar(2),
    co_unidade_notificacao varchar(8),
    dt_diagnostico_sintoma date,
    ds_semana_notificacao varchar(10),
    ds_semana_sintoma varchar(10),
    dt_digitacao date,
    no_nome_paciente varchar(70),
    ds_chave_fonetica varchar(70),
    ds_soundex varchar(15),
    dt_nascimento date,
    nu_idade varchar(4),
    tp_sexo varchar(1),
    tp_gestante varchar(1),
    tp_raca_cor varchar(1),
    tp_escolaridade varchar(2),
    nu_cartao_sus varchar(15),
    no_nome_mae varchar(70),
    co_uf_residencia varchar(2),
    co_municipio_residencia varchar(6),
    co_distrito_residencia varchar(9),
    co_bairro_residencia varchar(8),
    no_bairro_residencia varchar(100),
    co_logradouro_residencia varchar(7),
    no_logradouro_residencia varchar(100),
    nu_residencia varchar(6),
    ds_complemento_residencia varchar(70),
    co_geo_campo_1 varchar(60),
    co_geo_campo_2 varchar(60),
    ds_referencia_residencia varchar(70),
    nu_cep_residencia varchar(8),
    nu_ddd_residencia varchar(2),
    nu_telefone_residencia varchar(9),
    tp_zona_residencia varchar(1),
    co_pais_residencia varchar(3),
    tp_suspeita varchar(1),
    tp_notificacao varchar(1),
    tp_sistema varchar(1),
    st_importado varchar(1),
    tp_duplicidade varchar(1),
    tp_fluxo_retorno varchar(1),
    st_fluxo_retorno_recebido varchar(1),
    nu_lote_vertical varchar(7),
    nu_lote_horizontal varchar(7),
    ds_identificador_registro varchar(20),
    dt_investigacao date,
    tp_classificacao_final varchar(1),
    tp_criterio_confirmacao varchar(1),
    tp_autoctone_residencia varchar(1),
    co_uf_infeccao varchar(2),
    co_pais_infeccao varchar(3),
    co_municipio_infeccao varchar(6),
    co_distrito_infeccao varchar(9),
    co_bairro_infeccao varchar(8),
    no_bairro_infeccao varchar(100),
    st_doenca_trabalho varchar(1),
    tp_evolucao_caso varchar(1),
    dt_obito date,
    dt_encerramento date,
    ds_observacao varchar(255)
);
create index ix_notificacao_chave
    on dbkorva.tb_notificacao (co_cid, nu_notificacao, dt_notificacao, co_municipio_notificacao);
-- The duplicate check looks for the same patient (phonetic key, sex, birth date) within a
-- disease, and clears the mark of those that carry one: few rows, hence the partial index.
create index ix_notificacao_duplicidade
    on dbkorva.tb_notificacao (co_cid, ds_chave_fonetica, tp_sexo, dt_nascimento);
create index ix_notificacao_duplicidade_marcada
    on dbkorva.tb_notificacao (co_cid, ds_chave_fonetica, tp_sexo, dt_nascimento)
    where tp_duplicidade <> '2';

-- Deleted notifications: one row per deleted key, re-used when the same key is deleted again.
create table dbkorva.tb_notificacao_exclusao (
    nu_notificacao varchar(7) not null,
    dt_notificacao date not null,
    co_cid varchar(6) not null,
    co_municipio_notificacao varchar(6) not null,
    co_unidade_notificacao varchar(8),
    tp_notificacao varchar(1),
    dt_exclusao timestamp(0) without time zone,
    ds_identificador_registro varchar(20),
    nu_lote_vertical varchar(7),
    nu_lote_horizontal varchar(7),
    constraint pk_notificacao_exclusao primary key (nu_notificacao, dt_notificacao, co_cid,
                                                    co_municipio_notificacao)
);

-- Negative notifications: a unit's statement that it had no case in an epidemiological week.
-- Saving a notification of that unit and week removes it.
create table dbkorva.tb_notificacao_negativa (
    co_municipio_notificacao varchar(6) not null,
    co_unidade_notificacao integer not null,
    nu_notificacao varchar(7) not null,
    dt_notificacao date not null,
    ds_semana_notificacao varchar(10) not null,
    dt_digitacao date,
    ds_identificador_registro varchar(20),
    nu_lote_vertical varchar(7),
    nu_lote_horizontal varchar(7),
    constraint pk_notificacao_negativa primary key (co_municipio_notificacao,
                                                    co_unidade_notificacao, nu_notificacao,
                                                    dt_notificacao)
);
create index ix_notificacao_negativa_semana on dbkorva.tb_notificacao_negativa (
    co_municipio_notificacao, co_unidade_notificacao, ds_semana_notificacao);

-- Negative notifications removed that way, for the transfer to the other levels.
create table dbkorva.tb_notificacao_exclusao_neg (
    co_municipio_notificacao varchar(6) not null,
    co_unidade_notificacao integer not null,
    nu_notificacao varchar(7) not null,
    dt_notificacao date not null,
    dt_exclusao date,
    nu_lote_vertical varchar(7),
    nu_lote_horizontal varchar(7),
    constraint pk_notificacao_exclusao_neg primary key (co_municipio_notificacao,
                                                        co_unidade_notificacao, nu_notificacao,
                                                        dt_notificacao)
);

-- Meningitis reference lists: the query module prepares reads of them.
create table dbkorva.tb_meningite_bacteria (
    co_bacteria varchar(2) not null,
    ds_bacteria varchar(60) not null,
    constraint pk_meningite_bacteria primary key (co_bacteria)
);

create table dbkorva.tb_meningite_etiologia (
    co_etiologia varchar(2) not null,
    ds_etiologia varchar(60) not null,
    constraint pk_meningite_etiologia primary key (co_etiologia)
);

create table dbkorva.tb_meningite_asseptica (
    co_asseptica varchar(2) not null,
    ds_asseptica varchar(60) not null,
    constraint pk_meningite_asseptica primary key (co_asseptica)
);
