-- History of closed days and the accounting voucher of the day close.
-- Dates are ISO text 'yyyy-MM-dd'.

-- The close copies every row of the day's order table and outflow table (all but their
-- "Registro de Control" rows) here, stamped with the business date of the close; rows are
-- never deleted. Column types follow those two source tables, except that idFactura and
-- BImp are kept as text. Columns a kind of row does not carry stay empty (null): order rows
-- have no CodigoC, CantidadRegistro, MedidaRegistro or Imp; outflow rows no Detalle1,
-- Detalle2, BImp, Tdc or Tdm. ok is text: it carries the source's text and the month-summary
-- repair marks summed rows "X/X". Hora receives the voucher marks "**" of the automatic voucher.
-- Codigo (account code read by the automatic vouchers) is not filled by the copy.
-- Rows of a business date are replicated (table code 24) field by field in this column order.
-- CONGEN: every order line, payment row and outflow row of every closed business day.
CREATE TABLE CONGEN (
    IDCOMANDA @IDENTITY@,
    idMesa TEXT,
    NombreProducto TEXT,
    Cantidad DOUBLE PRECISION,
    Valor DOUBLE PRECISION,
    Fecha TEXT,
    Hora TEXT,
    Mesero TEXT,
    Especie TEXT,
    Estado TEXT,
    idFactura TEXT,
    Concepto TEXT,
    ok TEXT,
    IdProducto INTEGER,
    Detalle TEXT,
    Detalle1 TEXT,
    Detalle2 TEXT,
    CodigoAB TEXT,
    BImp TEXT,
    Tdc INTEGER,
    Tdm INTEGER,
    ImpX TEXT,
    ImpVr DOUBLE PRECISION,
    Tercero TEXT,
    Usuario TEXT,
    CodigoC TEXT,
    CantidadRegistro DOUBLE PRECISION,
    MedidaRegistro TEXT,
    Imp DOUBLE PRECISION,
    Codigo TEXT
);

CREATE INDEX ix_CONGEN_Fecha_Concepto ON CONGEN (Fecha, Concepto);
CREATE INDEX ix_CONGEN_idFactura ON CONGEN (idFactura);
CREATE INDEX ix_CONGEN_Tercero ON CONGEN (Tercero);
-- The invoice history groups a range of days' sale lines by invoice and rate: this index holds every
-- column it reads, in the order of its grouping, so the lines are neither fetched from the table nor sorted.
CREATE INDEX ix_CONGEN_Ventas ON CONGEN (Fecha, idFactura, idMesa, Especie, Tercero, Usuario, ImpX, Valor, ImpVr,
                                         Hora, BImp, IDCOMANDA) WHERE Concepto = 'Ventas';
-- The settlement rows: the invoice history reads each invoice's time from them, by day and invoice in
-- the order they were stored, from the index alone (Concepto is in the key so that SQLite knows the
-- index covers the read).
CREATE INDEX ix_CONGEN_Cobros ON CONGEN (Fecha, Concepto, idFactura, IDCOMANDA, Hora) WHERE Concepto = 'Caja Recibido';

-- One journal line per row: a nine-digit account of the national chart of accounts (Codigo is
-- text: some writers put ten characters or a bare number there) with a debit or a credit.
-- The day close's lines of a business date share the voucher number "Aut" + the date.
-- ID is not a key: line postings leave it at its default, the SQL postings write 0, nothing
-- reads it. IdKonta is the row key that lets single lines be changed or deleted.
-- Konta: the accounting voucher lines written by the day close and the automatic vouchers.
CREATE TABLE Konta (
    ID INTEGER DEFAULT 0,
    NumeroComp TEXT,
    TipoComp TEXT,
    Fecha TEXT,
    Codigo TEXT,
    Nombre TEXT,
    Tercero TEXT,
    Debito DOUBLE PRECISION,
    Credito DOUBLE PRECISION,
    Concepto TEXT,
    IdKonta @IDENTITY@
);

CREATE INDEX ix_Konta_Fecha ON Konta (Fecha);
CREATE INDEX ix_Konta_NumeroComp ON Konta (NumeroComp);
