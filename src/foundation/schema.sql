-- Replication outbox and the messages left for users by the external synchroniser.
-- Both tables are shared with the synchroniser, which runs beside the program and reads
-- and writes them on its own connection.

-- The outbox is also the inbox of the main station: order lines taken on terminal
-- stations and tablets arrive here as rows of table code 23 and are removed once replayed.
-- A data row copies the source row field by field into Campo1, Campo2, ... in the source
-- table's column order, every value as text; e-mails put their values there in order,
-- requests put the requester's code in Campo1. The widest rows are the invoice documents
-- (code 200: thirteen fields plus one per invoice line), so there are a hundred Campo columns.
-- Servicio: 1 request, 2 data row, 4 e-mail. Funcion: 'A' added or changed, 'E' deleted,
-- 'X' a row from the central server already processed. Enviado: 0 until the synchroniser
-- has sent the row; the day close purges the sent rows.
-- COMUNICACIONES: the outbox of replicated rows, e-mails and server requests, one row per queued item.
CREATE TABLE COMUNICACIONES (
    id @IDENTITY@,
    Servicio INTEGER,
    Tabla INTEGER,
    Origen TEXT,
    Destino TEXT,
    Funcion TEXT,
    Enviado INTEGER DEFAULT 0,
    Campo1 TEXT,
    Campo2 TEXT,
    Campo3 TEXT,
    Campo4 TEXT,
    Campo5 TEXT,
    Campo6 TEXT,
    Campo7 TEXT,
    Campo8 TEXT,
    Campo9 TEXT,
    Campo10 TEXT,
    Campo11 TEXT,
    Campo12 TEXT,
    Campo13 TEXT,
    Campo14 TEXT,
    Campo15 TEXT,
    Campo16 TEXT,
    Campo17 TEXT,
    Campo18 TEXT,
    Campo19 TEXT,
    Campo20 TEXT,
    Campo21 TEXT,
    Campo22 TEXT,
    Campo23 TEXT,
    Campo24 TEXT,
    Campo25 TEXT,
    Campo26 TEXT,
    Campo27 TEXT,
    Campo28 TEXT,
    Campo29 TEXT,
    Campo30 TEXT,
    Campo31 TEXT,
    Campo32 TEXT,
    Campo33 TEXT,
    Campo34 TEXT,
    Campo35 TEXT,
    Campo36 TEXT,
    Campo37 TEXT,
    Campo38 TEXT,
    Campo39 TEXT,
    Campo40 TEXT,
    Campo41 TEXT,
    Campo42 TEXT,
    Campo43 TEXT,
    Campo44 TEXT,
    Campo45 TEXT,
    Campo46 TEXT,
    Campo47 TEXT,
    Campo48 TEXT,
    Campo49 TEXT,
    Campo50 TEXT,
    Campo51 TEXT,
    Campo52 TEXT,
    Campo53 TEXT,
    Campo54 TEXT,
    Campo55 TEXT,
    Campo56 TEXT,
    Campo57 TEXT,
    Campo58 TEXT,
    Campo59 TEXT,
    Campo60 TEXT,
    Campo61 TEXT,
    Campo62 TEXT,
    Campo63 TEXT,
    Campo64 TEXT,
    Campo65 TEXT,
    Campo66 TEXT,
    Campo67 TEXT,
    Campo68 TEXT,
    Campo69 TEXT,
    Campo70 TEXT,
    Campo71 TEXT,
    Campo72 TEXT,
    Campo73 TEXT,
    Campo74 TEXT,
    Campo75 TEXT,
    Campo76 TEXT,
    Campo77 TEXT,
    Campo78 TEXT,
    Campo79 TEXT,
    Campo80 TEXT,
    Campo81 TEXT,
    Campo82 TEXT,
    Campo83 TEXT,
    Campo84 TEXT,
    Campo85 TEXT,
    Campo86 TEXT,
    Campo87 TEXT,
    Campo88 TEXT,
    Campo89 TEXT,
    Campo90 TEXT,
    Campo91 TEXT,
    Campo92 TEXT,
    Campo93 TEXT,
    Campo94 TEXT,
    Campo95 TEXT,
    Campo96 TEXT,
    Campo97 TEXT,
    Campo98 TEXT,
    Campo99 TEXT,
    Campo100 TEXT
);

CREATE INDEX ix_COMUNICACIONES_Tabla_Funcion ON COMUNICACIONES (Tabla, Funcion);
CREATE INDEX ix_COMUNICACIONES_Enviado_Destino ON COMUNICACIONES (Enviado, Destino);
CREATE INDEX ix_COMUNICACIONES_Origen ON COMUNICACIONES (Origen);

-- The program only reads these rows (by the user's nick) and deletes those of priority -2
-- at every partial or final day close; the synchroniser writes them.
-- MENSAJE: messages from the central support for one user, keyed by the user's nick.
CREATE TABLE MENSAJE (
    DESTINO TEXT,
    mensaje TEXT,
    PRIORIDAD INTEGER
);

CREATE INDEX ix_MENSAJE_DESTINO ON MENSAJE (DESTINO);
CREATE INDEX ix_MENSAJE_PRIORIDAD ON MENSAJE (PRIORIDAD);
