-- Order store of the open business day and the corrections log.
-- Dates are ISO text ('yyyy-MM-dd'), clock times 'HH:mm:ss'.
-- Comandas (code 6) and Acompanamientos (code 10) are copied to the central server field by
-- field, so their column order must not change.

-- Kinds of row, told apart by Concepto / NombreProducto:
--   order line      Concepto 'Ventas', Cantidad stored NEGATIVE (2 units are -2), Valor positive
--                   with tax, BImp the taxable base, ImpX the rate text (' ' when none), ImpVr the tax,
--   remission line  Concepto 'Remision', idFactura the remission number,
--   money received  Concepto 'Caja Recibido', NombreProducto 'Valor recibido ventas' / 'propinas' /
--                   'domicilio', Valor the amount received stored NEGATIVE, ok the payment-medium
--                   code, Detalle the medium name, Detalle1 the change, Detalle2 the cash tendered,
--   bill print      Concepto 'Impresion', NombreProducto 'Impresion Cuenta',
--   control row     NombreProducto 'Registro de Control', exactly one, never deleted: Cantidad the
--                   kitchen-ticket counter, Valor the opening cash balance, Fecha the business date,
--                   idFactura the NEXT invoice number, IdProducto the first invoice number of the day,
--                   idComandServer the next server-side invoice number, tdc / tdm the last
--                   counter / delivery account id handed out today (0 after the day table is emptied).
--                   Its counters are taken only by DAO_Comandas, each with one
--                   UPDATE ... RETURNING inside the writing transaction (no stored query).
-- idMesa is the account id: a dining table, 1001-1999 counter accounts, 2001-2999 deliveries.
-- On order lines IdProducto is the order time in minutes of the service day (hours before 05
-- count as 24-28), not a product id. ok counts the bill prints of the open account.
-- Marks: Estado 'Pendiente'/'Cancelado'. ImprM 'X' to print in the kitchen, 'C' to print for a
-- remote station, 'E' deleted awaiting its void voucher, ' ' nothing to print. desp 'X' / despCoc
-- 'Y' until the waiter / kitchen dispatches ('S'), tdm / tdc then hold the minutes it took.
-- ESTADOSERVER 'X' marks a line awaiting a recipe adjustment.
-- Rows that fill only some columns rely on the defaults: 0 in numbers (idFactura and
-- idComandServer 0 mean not yet numbered) and empty text elsewhere.
-- Comandas: the day's order lines, money received, bill prints and the daily control row with the shared counters.
CREATE TABLE Comandas (
    IdComanda @IDENTITY@,
    CodigoAB TEXT DEFAULT '',
    idMesa TEXT DEFAULT '',
    NombreProducto TEXT DEFAULT '',
    Cantidad DOUBLE PRECISION DEFAULT 0,
    Valor DOUBLE PRECISION DEFAULT 0,
    Fecha TEXT,
    Hora TEXT DEFAULT '',
    Mesero TEXT DEFAULT '',
    nick TEXT DEFAULT '',
    Estado TEXT DEFAULT '',
    Concepto TEXT DEFAULT '',
    Especie TEXT DEFAULT '',
    ok TEXT DEFAULT '',
    despCoc TEXT DEFAULT '',
    desp TEXT DEFAULT '',
    tdc INTEGER DEFAULT 0,
    tdm INTEGER DEFAULT 0,
    Negocio TEXT DEFAULT '',
    tin TEXT DEFAULT '',
    IdProducto INTEGER DEFAULT 0,
    Detalle TEXT DEFAULT '',
    Detalle1 TEXT DEFAULT '',
    Detalle2 TEXT DEFAULT '',
    ImprCoc TEXT DEFAULT '',
    ImprM TEXT DEFAULT '',
    BImp DOUBLE PRECISION DEFAULT 0,
    ImpX TEXT DEFAULT '',
    ImpVr DOUBLE PRECISION DEFAULT 0,
    idFactura INTEGER DEFAULT 0,
    Tercero TEXT DEFAULT '',
    Usuario TEXT DEFAULT '',
    idComandServer INTEGER DEFAULT 0,
    ESTADOSERVER TEXT DEFAULT ''
);

CREATE INDEX ix_Comandas_idMesa_Estado ON Comandas (idMesa, Estado);
CREATE INDEX ix_Comandas_Estado ON Comandas (Estado);
CREATE INDEX ix_Comandas_idFactura ON Comandas (idFactura);
-- An open account's lines: every open line has invoice 0, so the invoice number alone finds the whole day.
CREATE INDEX ix_Comandas_idMesa_idFactura ON Comandas (idMesa, idFactura);
-- No index by kind of row (Concepto) alone: a third of the day is of each kind, so it never spares
-- a read of the day, and without planner statistics (a new restaurant's first night) it looked as
-- good as the account's own indexes, so the account's reads took it and read every sale of the day.
CREATE INDEX ix_Comandas_NombreProducto ON Comandas (NombreProducto);
CREATE INDEX ix_Comandas_CodigoAB ON Comandas (CodigoAB);
-- The tablet relay looks for the kitchen marks many times a second.
CREATE INDEX ix_Comandas_ImprM ON Comandas (ImprM);

-- A row is written right after its order line and never changed; the day table's emptying at
-- the close removes every row with the day's lines. CODPRODUCTO and CODINSUMO are
-- numbers while ingredient codes are text: joins with the ingredient master compare both as text.
-- CANTIDAD is the side dish's units for the whole line. COSTO is CANTIDAD times its unit cost
-- when it was recorded.
-- Acompanamientos: the side dishes chosen for each order line, tied to it by IDCOMANDA.
CREATE TABLE Acompanamientos (
    ID @IDENTITY@,
    IDCOMANDA INTEGER,
    NOMBREPRODUCTO TEXT,
    CODPRODUCTO INTEGER,
    ACOMPANAMIENTO TEXT,
    CODINSUMO INTEGER,
    CANTIDAD DOUBLE PRECISION,
    COSTO DOUBLE PRECISION
);

CREATE INDEX ix_Acompanamientos_IDCOMANDA ON Acompanamientos (IDCOMANDA);
CREATE INDEX ix_Acompanamientos_CODINSUMO ON Acompanamientos (CODINSUMO);

-- A discount given on an open account, kept with the account's lines so that every station, and the
-- same station after another table, loads it with the account. One row per order line that was
-- pending when the discount was given (or saved with it); the account's discount is the highest
-- percent among its pending lines, so that lines added later (at another station too) keep it, a
-- whole account moved to another table takes it along, and a new account on the same table (whose
-- lines are all new) starts without it. The settlement removes the rows of the lines it closes, the
-- day table's emptying all of them.
-- DescuentosCuenta: the discount percent of an open account, by each of its order lines.
CREATE TABLE DescuentosCuenta (
    IdComanda BIGINT PRIMARY KEY,
    Porcentaje DOUBLE PRECISION NOT NULL
);

-- The audit trail of the whole system: rows are only ever added, never changed, never emptied by
-- the day close and never replicated. Estado is the mark readers select on: the table touched
-- ('Comandas', 'Insumos', 'Productos', 'Rzs') on generic rows, or 'Enviado Cortesia',
-- 'Factura Anulada', 'Justificacion - Factura Anulada', 'Traslado Insumos',
-- 'Traslado de Efectivo', 'Devoluciones', 'Cambio Reserva - <date>'.
-- A return voucher (Concepto 'Bono Devolucion', Estado 'Devoluciones') keeps the product's code in
-- IdProducto, the units returned in Cantidad, the money given back in Valor and the voucher's number
-- in idMesa; a product's returns against an invoice are found by that code.
-- idFactura is the invoice number, or the courtesy number on courtesy rows. A voided invoice is
-- its rows with Concepto 'Comanda Borrada' or Estado 'Factura Anulada'.
-- idcomanda and idgenerado stay empty except on copied order lines and reservation changes.
-- The log list is ordered by idcomanda, rows without one first.
-- Correcciones: the corrections log: every correction, deletion, move, void, courtesy and balance difference.
CREATE TABLE Correcciones (
    idcomanda INTEGER,
    idgenerado INTEGER,
    idMesa TEXT,
    NombreProducto TEXT,
    Cantidad DOUBLE PRECISION,
    Valor DOUBLE PRECISION,
    Fecha TEXT,
    Hora TEXT,
    Estado TEXT,
    mesero TEXT,
    responsable TEXT,
    Concepto TEXT,
    IdProducto INTEGER,
    idFactura INTEGER,
    horacorrec TEXT,
    especie TEXT
);

CREATE INDEX ix_Correcciones_Fecha ON Correcciones (Fecha);
CREATE INDEX ix_Correcciones_idFactura ON Correcciones (idFactura);
CREATE INDEX ix_Correcciones_Estado_Fecha ON Correcciones (Estado, Fecha);

-- The open accounts' sale rows in the order they were written (IdComanda), for the table-occupancy
-- times: first and last Hora of an account, the sum of Valor and of the numeric Detalle2 (persons).
CREATE VIEW PENDIENTES AS
SELECT IdComanda, idMesa AS IdMesa, Valor, Hora, Detalle2
FROM Comandas
WHERE Estado = 'Pendiente' AND Concepto = 'Ventas'
ORDER BY IdComanda;
