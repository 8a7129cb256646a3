-- Inventory data layer: ingredient master, expense concepts, unit conversions, the stock
-- movement journal and its history, production entries, daily cost snapshots and the
-- classification and account trees.
-- Dates are ISO text ('yyyy-MM-dd'), times 'HH:mm:ss'; yes/no columns hold 0 or 1.
-- Replicated tables are copied to the central server field by field, so their column order
-- must not change: INSUMOS (outbox table code 1), MOVINVHOY and MOVINV (code 8, goods-document
-- lines also 16), COSTOS (code 17).

-- Ingredient codes are texts of digits without leading zeros: the four-character category
-- prefix (a PUAB code) followed by the sequence digits. A base item has Padre = codigo; a
-- presentation (a box, a bottle) names its base item in Padre and holds in cantidad how many
-- base units one presentation contains. Every catalogue product has a twin row here under
-- the same code. Costo is the last-in unit cost, CantKal the balance at the last day close,
-- UInvF and UInvC the date and quantity of the latest physical count, Inventario the number
-- of the count list (0: none). FILTRO is the legacy group number kept for old lists.
-- INSUMOS: the ingredient master, one row per stocked item (raw material, item in process, finished item, presentation or product twin).
CREATE TABLE INSUMOS (
    codigo TEXT PRIMARY KEY,
    nombre TEXT,
    tipo TEXT DEFAULT 'PEPS',
    cantidad DOUBLE PRECISION DEFAULT 1,
    Categoria TEXT,
    medida TEXT,
    Inventario INTEGER DEFAULT 0,
    Stock DOUBLE PRECISION DEFAULT 0,
    StockMx DOUBLE PRECISION DEFAULT 0,
    Costo DOUBLE PRECISION DEFAULT 0,
    "Tipo costo" TEXT,
    UInvF TEXT DEFAULT '2001-01-01',
    UInvC DOUBLE PRECISION DEFAULT 0,
    CantKal DOUBLE PRECISION DEFAULT 0,
    Empaque TEXT DEFAULT 'Ninguno',
    Standar TEXT DEFAULT 'Standar de Calidad',
    Padre TEXT,
    EsProducto INTEGER DEFAULT 0,
    lProduccion TEXT DEFAULT 'Ninguno',
    CostoEstimado DOUBLE PRECISION DEFAULT 0,
    FILTRO INTEGER DEFAULT 0
);

CREATE INDEX ix_INSUMOS_nombre ON INSUMOS (nombre);
CREATE INDEX ix_INSUMOS_Padre ON INSUMOS (Padre);
CREATE INDEX ix_INSUMOS_Inventario ON INSUMOS (Inventario);
CREATE INDEX ix_INSUMOS_Categoria ON INSUMOS (Categoria);

-- One row means: one Unidad holds Cantidad of the base unit Medida ("GRAMOS", "CC" or
-- "UNIDAD"). A unit may convert to several base units; nothing makes (Unidad, Medida) unique.
-- The identity rows (GRAMOS to GRAMOS, UNIDAD to UNIDAD, PORCION to PORCION ...) let recipe
-- queries join lines written in a base unit. Tipo groups units for the conversion crosstab.
-- IdConversion only identifies the row for updatable recordsets.
-- CONVERSION: unit conversions, how much of a base unit one purchase, count or recipe unit holds.
CREATE TABLE CONVERSION (
    Codigo INTEGER DEFAULT 0,
    Unidad TEXT,
    Cantidad DOUBLE PRECISION,
    Medida TEXT,
    Tipo TEXT,
    IdConversion @IDENTITY@
);

CREATE INDEX ix_CONVERSION_Unidad_Medida ON CONVERSION (Unidad, Medida);
CREATE INDEX ix_CONVERSION_Medida ON CONVERSION (Medida);

-- Each close (partial and final) adds one row per ingredient dated with the business date, and
-- rows are never changed or deleted. CostoPEPS is always 0.
-- COSTOS: daily cost snapshot, the average and last-in unit cost of every ingredient at each day close.
CREATE TABLE COSTOS (
    IdRegistro @IDENTITY@,
    Fecha TEXT,
    Codigo TEXT,
    Nombre TEXT,
    Medida TEXT,
    CostoP DOUBLE PRECISION DEFAULT 0,
    CostoUEPS DOUBLE PRECISION DEFAULT 0,
    CostoPEPS DOUBLE PRECISION DEFAULT 0
);

CREATE INDEX ix_COSTOS_Fecha_Codigo ON COSTOS (Fecha, Codigo);
CREATE INDEX ix_COSTOS_Codigo ON COSTOS (Codigo);

-- Rows are found by Nombre. Expense concepts carry their nine-digit account code in Codigo,
-- Porcion and Medida "UNIDAD", CantidadMedida 1 and Filtro 0; legacy stock items carry their
-- group number in Filtro (above 0). The cash-transfer concepts "ENTREGAR EFECTIVO" and
-- "RECIBIR EFECTIVO" and the placeholder "*" are fixed rows that the concept lists leave out.
-- Actualiza is set to "X" by every change and count. Not replicated.
-- INVENTAR: expense concepts with their account codes, and legacy stock items kept by name.
CREATE TABLE INVENTAR (
    idrg @IDENTITY@,
    Codigo INTEGER,
    Nombre TEXT,
    Porcion TEXT,
    Tipo TEXT,
    valor INTEGER,
    Fecha TEXT,
    Cantidad DOUBLE PRECISION DEFAULT 0,
    Numero INTEGER,
    entradas INTEGER,
    Control INTEGER,
    Costo DOUBLE PRECISION,
    saldo DOUBLE PRECISION,
    Filtro INTEGER DEFAULT 0,
    Medida TEXT,
    CantidadMedida DOUBLE PRECISION DEFAULT 1,
    StockMin DOUBLE PRECISION DEFAULT 0,
    StockMax DOUBLE PRECISION DEFAULT 0,
    Actualiza TEXT
);

CREATE INDEX ix_INVENTAR_Nombre ON INVENTAR (Nombre);
CREATE INDEX ix_INVENTAR_Filtro ON INVENTAR (Filtro);

-- The code's length is its level: 1 digit a class, 2 a group, 4 an account, 6 a sub-account,
-- more an auxiliary account; every code begins with its parent's code. Classes 1, 3 and 5 are
-- the "ACTIVOS", "PATRIMONIO" and "GASTOS" of the expense-concept screen. Read only.
-- Puc: the national chart of accounts used to book expense concepts.
CREATE TABLE Puc (
    codigo BIGINT PRIMARY KEY,
    nombre TEXT
);

-- The code's length is its level, from 2 characters at the top to 6, and every code begins
-- with its parent's code. An item's category is the node whose code is the first
-- LongitudPrefijoInventario characters of the item code; the first three name its group.
-- PUAB: the classification tree of items (groups, sub-groups, categories ...), read only.
CREATE TABLE PUAB (
    Codigo TEXT PRIMARY KEY,
    Nombre TEXT
);

-- Quantities are signed in the ingredient's unit: positive into stock, negative out of it
-- (goods-document lines keep the absolute quantity; their Concepto gives the direction).
-- Item is the movement class: 0 plain, 2 purchase, 3 sale or product write-off, 4 recipe
-- ingredient of a sale, 5 staff-expense or courtesy conversion. A goods document (remission
-- or receipt) is the set of rows sharing NumeroRR, Concepto, IdTercero and possibly SyA.
-- COSTO is the movement's value; the day close fills it where it is still 0.
-- MOVINVHOY: the stock-movement journal of the open business day, one signed row per movement.
CREATE TABLE MOVINVHOY (
    ID @IDENTITY@,
    Codigo TEXT,
    Nombre TEXT,
    Concepto TEXT,
    Item INTEGER DEFAULT 0,
    Hora TEXT,
    Fecha TEXT,
    Cantidad DOUBLE PRECISION,
    Detalle TEXT,
    Usuario TEXT,
    Unidad TEXT,
    IdTercero TEXT,
    SyA TEXT DEFAULT '0',
    NumeroRR TEXT DEFAULT '0',
    Control TEXT,
    COSTO DOUBLE PRECISION DEFAULT 0,
    Confirmado INTEGER DEFAULT 0
);

CREATE INDEX ix_MOVINVHOY_Codigo ON MOVINVHOY (Codigo);
CREATE INDEX ix_MOVINVHOY_Fecha ON MOVINVHOY (Fecha);
CREATE INDEX ix_MOVINVHOY_NumeroRR_Concepto_IdTercero ON MOVINVHOY (NumeroRR, Concepto, IdTercero);

-- Same columns as MOVINVHOY, in the same order, plus Antecedente. The day close appends the
-- journal here; physical counts ("Registro Inventario") and their differences ("Faltante":
-- less on hand than the books, "Sobrante": more; quantity always positive) are written here
-- directly, dated the business date minus one day. Antecedente is the legalisation text of a
-- difference, Null until legalised.
-- MOVINV: the history of stock movements, counts and count differences of closed days.
CREATE TABLE MOVINV (
    ID @IDENTITY@,
    Codigo TEXT,
    Nombre TEXT,
    Concepto TEXT,
    Item INTEGER DEFAULT 0,
    Hora TEXT,
    Fecha TEXT,
    Cantidad DOUBLE PRECISION,
    Detalle TEXT,
    Usuario TEXT,
    Unidad TEXT,
    IdTercero TEXT,
    SyA TEXT DEFAULT '0',
    NumeroRR TEXT DEFAULT '0',
    Control TEXT,
    COSTO DOUBLE PRECISION DEFAULT 0,
    Confirmado INTEGER DEFAULT 0,
    Antecedente TEXT
);

CREATE INDEX ix_MOVINV_Codigo_Concepto_Fecha ON MOVINV (Codigo, Concepto, Fecha, ID, Cantidad, COSTO);
CREATE INDEX ix_MOVINV_Codigo_Fecha ON MOVINV (Codigo, Fecha, Concepto, Cantidad, IdTercero, SyA);
CREATE INDEX ix_MOVINV_Fecha_Concepto ON MOVINV (Fecha, Concepto);
-- Only count differences are found by item name; the close adds a row per item every day, and an
-- index by name over the whole journal would take a page per item once the history is long.
CREATE INDEX ix_MOVINV_Nombre_Diferencias ON MOVINV (Nombre) WHERE Concepto IN ('Faltante', 'Sobrante');
CREATE INDEX ix_MOVINV_NumeroRR_Concepto_IdTercero ON MOVINV (NumeroRR, Concepto, IdTercero);
CREATE INDEX ix_MOVINV_Control ON MOVINV (Control);

-- Counters of the inventory taken by every station, each one row updated in place, so that the
-- row lock of the update makes the step atomic on both engines:
--  "Movimientos": the last ID given to a row of MOVINVHOY or MOVINV. Both tables draw their IDs
--    from it (inside the writing transaction, never past an ID already in either table), so a
--    row keeps its ID when the day close archives it and the central server's copies, which name
--    rows by ID, stay valid. A database upgraded from separate numbering has it moved past the
--    highest ID of both tables.
--  "Listas": no number of its own; locking it lets one station at a time name a new inventory
--    list ("Inventario" followed by the next number in XX0100).
--  "Bonos Devolucion": the last return-voucher number given with a "Devolucion" movement (the
--    voucher is logged in Correcciones, idMesa).
-- CONTADORES_INVENTARIO: shared counters of the inventory (journal IDs) and the lock for new inventory lists.
CREATE TABLE CONTADORES_INVENTARIO (
    Nombre TEXT PRIMARY KEY,
    Ultimo BIGINT NOT NULL DEFAULT 0
);

-- Entries stay "Abierto" until the final day close turns them into stock movements and marks
-- them "Cerrado"; closed rows are kept. Costo is the item's unit cost times the quantity.
-- Fecha is the business date. IdProduccion only identifies the row for updatable recordsets.
-- PRODUCCION: production entries, quantities of items with a recipe made by the kitchen during the day.
CREATE TABLE PRODUCCION (
    IdProducto TEXT,
    Nombre TEXT,
    Cantidad DOUBLE PRECISION,
    Ubase INTEGER DEFAULT 1,
    Costo DOUBLE PRECISION DEFAULT 0,
    Usuario TEXT,
    Fecha TEXT,
    Hora TEXT,
    Lote TEXT,
    Concepto TEXT,
    Estado TEXT,
    IdProduccion @IDENTITY@
);

CREATE INDEX ix_PRODUCCION_Estado ON PRODUCCION (Estado);
CREATE INDEX ix_PRODUCCION_IdProducto ON PRODUCCION (IdProducto);

-- PREPARACIONES: codes of ingredients and products whose data or recipe has been created or changed, one row per code.
CREATE TABLE PREPARACIONES (
    CODIGO TEXT PRIMARY KEY
);

-- The unit cost of a portion is "costo porcion" / (cantidad * pesounidad); the newest row
-- (by fecha) of a name counts. Nothing in the program writes this table.
-- porciones: portion costs of named items, by date.
CREATE TABLE porciones (
    nombre TEXT,
    fecha TEXT,
    "costo porcion" DOUBLE PRECISION,
    cantidad DOUBLE PRECISION,
    pesounidad DOUBLE PRECISION
);

CREATE INDEX ix_porciones_nombre_fecha ON porciones (nombre, fecha);

-- FirmaSaldosCierre: the two settings that give goods documents their direction, as one text.
CREATE VIEW FirmaSaldosCierre AS
SELECT COALESCE((SELECT S.DESCRIPCION FROM XX0100 S WHERE UPPER(S.NOMBRE) = 'NUMERO IDENTIFICACION'
                 ORDER BY S.Id LIMIT 1), '') || '|' ||
       COALESCE((SELECT S.DESCRIPCION FROM XX0100 S WHERE UPPER(S.NOMBRE) = 'CODIGO SERVIDOR'
                 ORDER BY S.Id LIMIT 1), '') AS Firma;

-- The sum of each ingredient's movements as the last day close left it, so that a book balance
-- does not add up the history again on every read: an ingredient never counted would add up every
-- movement since the first day. A row stands only while what it was made from is unchanged: the
-- same count date, no movement of that ingredient added to the history since (HastaId, the
-- history's highest ID when it was made), the same two settings that give goods documents their
-- direction. Otherwise the balance adds its movements up as before. A count between closes
-- writes counts and differences, which are not movements, so it leaves every sum standing; the
-- count date it changes voids the sums of the ingredients it counted, and only theirs.
-- The close writes every row again after it archives the day's journal.
-- SaldosCierre: each ingredient's sum of movements since its count, as the last day close left it.
CREATE TABLE SaldosCierre (
    Codigo TEXT PRIMARY KEY,
    Movimientos DOUBLE PRECISION NOT NULL,
    UInvF TEXT NOT NULL,
    Firma TEXT NOT NULL,
    HastaId BIGINT NOT NULL
);

-- The history rows added since the kept sums were made (SaldosCierre, ComprasCierre), by
-- ingredient: its highest ID among the rows that enter a book balance, and among its purchases.
-- A kept sum of an ingredient stands while that ID is not past the sum's own; the ingredients a
-- count or a correction did not touch keep theirs. IDs only grow, so the rows added since are
-- the few past the oldest mark, read by the key; with no kept sum there is no mark and no row.
-- The grouping is by an expression of the code, so that no plan reads the whole journal in the
-- order of an index by code to group it.
-- MovidosTrasCierre: each ingredient's highest movement and purchase IDs added to the history since the kept sums.
CREATE VIEW MovidosTrasCierre AS
SELECT H.Codigo || '' AS Codigo,
       MAX(CASE WHEN H.Concepto NOT IN ('Registro Inventario', 'Faltante', 'Sobrante') THEN H.ID END)
           AS UltimoMovimiento,
       MAX(CASE WHEN H.Concepto = 'Compra' AND H.Cantidad > 0 THEN H.ID END) AS UltimaCompra
FROM MOVINV H
WHERE H.ID > (SELECT MIN(K.HastaId)
              FROM (SELECT HastaId FROM SaldosCierre UNION ALL SELECT HastaId FROM ComprasCierre) K)
GROUP BY H.Codigo || '';

-- Book balance of each ingredient: the quantity of its latest count (UINVF, Cantidad_Inicial)
-- plus every history movement dated after that count (Cantidad_Movimientos); counts and their
-- differences are not movements. An ingredient never counted starts from 0 on 2001-01-01.
-- Only the history counts: the open day's journal comes after any count (a count stands for the
-- end of the previous business day), and a day's movements archived under the count date itself
-- are already in the count. A view takes no parameter: callers that want one ingredient filter by
-- Codigo, and "every ingredient" is the view unfiltered. Category rows (codes of four characters
-- or fewer) are not stocked and are left out. The day close stores Saldo as CantKal and queues
-- the whole view for the central server (table code 19).
-- Movements are summed with their sign. Goods-document lines are stored with their absolute
-- quantity, so their concept gives the direction: a "Remision" (goods sent) takes stock out, a
-- "Recibo" (goods received) brings it in. One exception: in retail mode the close copies the
-- day's purchases as "Remision" lines addressed to the linked server, with our own identification
-- number (setting "Numero Identificacion") in IdTercero and the server's code (setting
-- "Codigo Servidor") in SyA; those are goods that came into this store and count as entries.
-- Every other concept is summed as stored. The program builds the same expression in
-- BaseInventario::sqlCantidadConSigno for its own stock sums; the two must stay alike.
-- While an ingredient's row of SaldosCierre stands, its sum is read from there instead.
-- SaldoInsumosUltimoCierre: book balance of each ingredient, carried from its last count through the movement history.
CREATE VIEW SaldoInsumosUltimoCierre AS
SELECT B.Codigo, B.Nombre, B.Medida, B.Cantidad_Movimientos, B.Cantidad_Inicial,
       B.Cantidad_Inicial + B.Cantidad_Movimientos AS Saldo, B.UINVF
FROM (SELECT I.codigo AS Codigo,
             I.nombre AS Nombre,
             I.medida AS Medida,
             CASE WHEN G.UInvF = COALESCE(I.UInvF, '2001-01-01')
                   AND COALESCE(T.UltimoMovimiento, 0) <= G.HastaId
                   AND G.Firma = (SELECT F.Firma FROM FirmaSaldosCierre F)
                  THEN G.Movimientos
                  ELSE COALESCE((SELECT SUM(CASE WHEN M.Concepto = 'Recibo' THEN ABS(M.Cantidad)
                                            WHEN M.Concepto = 'Remision' THEN
                                                 CASE WHEN M.IdTercero <> ''
                                                       AND M.IdTercero = (SELECT S.DESCRIPCION FROM XX0100 S
                                                                          WHERE UPPER(S.NOMBRE) = 'NUMERO IDENTIFICACION'
                                                                          ORDER BY S.Id LIMIT 1)
                                                       AND M.SyA <> ''
                                                       AND M.SyA = (SELECT S.DESCRIPCION FROM XX0100 S
                                                                    WHERE UPPER(S.NOMBRE) = 'CODIGO SERVIDOR'
                                                                    ORDER BY S.Id LIMIT 1)
                                                      THEN ABS(M.Cantidad) ELSE -ABS(M.Cantidad) END
                                            ELSE M.Cantidad END)
                            FROM MOVINV M
                            WHERE M.Codigo = I.codigo
                              AND M.Fecha > COALESCE(I.UInvF, '2001-01-01')
                              AND M.Concepto NOT IN ('Registro Inventario', 'Faltante', 'Sobrante')), 0.0) END
                 AS Cantidad_Movimientos,
             COALESCE(I.UInvC, 0.0) AS Cantidad_Inicial,
             COALESCE(I.UInvF, '2001-01-01') AS UINVF
      FROM INSUMOS I
      LEFT JOIN SaldosCierre G ON G.Codigo = I.codigo
      LEFT JOIN MovidosTrasCierre T ON T.Codigo = I.codigo
      WHERE LENGTH(I.codigo) > 4) B;

-- The sums of each ingredient's purchases in the history as the last day close left it, so that the
-- daily costs snapshot does not add up every purchase since the first day again. A row stands only
-- while no purchase of that ingredient has been added to the history since (HastaId, the history's
-- highest ID when it was made); otherwise its purchases are added up as before. Each close adds the
-- day's purchases to the rows that stand.
-- ComprasCierre: each ingredient's value and quantity bought in the history, as the last day close left them.
CREATE TABLE ComprasCierre (
    Codigo TEXT PRIMARY KEY,
    Valor DOUBLE PRECISION NOT NULL,
    Cantidad DOUBLE PRECISION NOT NULL,
    HastaId BIGINT NOT NULL
);

-- Costs of each ingredient in two parts, so that average = ipromedio + rpromedio and
-- last-in = iueps + rueps. The i-parts come from the item's purchases, the "Compra" movements
-- that the final close posts with the unit price in COSTO: ipromedio is their average price
-- weighted by quantity, iueps the price of the newest one. An item never bought takes its
-- recorded unit cost (INSUMOS.Costo, kept by the recipe editor and goods receipts) as the
-- r-parts instead; an item with purchases has r-parts of 0. No value is ever Null.
-- The open day's purchases count as well, so that the snapshot of a close sees the purchases that
-- close has just posted. While an ingredient's row of ComprasCierre stands, the history's
-- purchases are read from there instead of added up again. Callers that want one ingredient
-- filter by codigo. Category rows are left out.
-- CONSULTACOSTOS: average and last-in unit cost of each ingredient, from its purchases or else from its recorded cost.
CREATE VIEW CONSULTACOSTOS AS
SELECT I.codigo AS codigo,
       I.nombre AS nombre,
       I.medida AS medida,
       COALESCE(I.CostoEstimado, 0.0) AS estimado,
       COALESCE((SELECT CASE WHEN SUM(C.q) > 0 THEN SUM(C.v) / SUM(C.q) ELSE 0.0 END
                 FROM (SELECT CASE WHEN K.Codigo IS NOT NULL THEN K.Valor
                                   ELSE (SELECT SUM(COSTO * Cantidad) FROM MOVINV
                                         WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0) END AS v,
                              CASE WHEN K.Codigo IS NOT NULL THEN K.Cantidad
                                   ELSE (SELECT SUM(Cantidad) FROM MOVINV
                                         WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0) END AS q
                       UNION ALL
                       SELECT SUM(COSTO * Cantidad), SUM(Cantidad) FROM MOVINVHOY
                       WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0) C), 0.0) AS ipromedio,
       CASE WHEN EXISTS (SELECT 1 FROM MOVINV WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0)
              OR EXISTS (SELECT 1 FROM MOVINVHOY WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0)
            THEN 0.0 ELSE COALESCE(I.Costo, 0.0) END AS rpromedio,
       COALESCE((SELECT C.COSTO
                 FROM (SELECT * FROM (SELECT Fecha, ID, COSTO, 1 AS Dia FROM MOVINVHOY
                                      WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0
                                      ORDER BY Fecha DESC, ID DESC LIMIT 1) H
                       UNION ALL
                       SELECT * FROM (SELECT Fecha, ID, COSTO, 0 AS Dia FROM MOVINV
                                      WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0
                                      ORDER BY Fecha DESC, ID DESC LIMIT 1) M) C
                 ORDER BY C.Fecha DESC, C.Dia DESC, C.ID DESC
                 LIMIT 1), 0.0) AS iueps,
       CASE WHEN EXISTS (SELECT 1 FROM MOVINV WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0)
              OR EXISTS (SELECT 1 FROM MOVINVHOY WHERE Codigo = I.codigo AND Concepto = 'Compra' AND Cantidad > 0)
            THEN 0.0 ELSE COALESCE(I.Costo, 0.0) END AS rueps
FROM INSUMOS I
LEFT JOIN MovidosTrasCierre T ON T.Codigo = I.codigo
LEFT JOIN ComprasCierre K ON K.Codigo = I.codigo AND COALESCE(T.UltimaCompra, 0) <= K.HastaId
WHERE LENGTH(I.codigo) > 4;
