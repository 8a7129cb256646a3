-- Account map of the map-driven daily voucher. A new database starts with every row the voucher
-- asks for, on the accounts the day close posts; the program only reads it, and the user may change
-- any row. Rows are looked up by Concepto and Detalle (for example
-- "Compras y Gastos"/"Efectivo", "Proveedores"/"Tarjeta", "Ventas Tarjeta"/<payment medium>,
-- any concept with Detalle "Total Ventas"). CodigoContable is the account posted for that kind.
-- The concept "Abono Pre-Pago" (any Detalle) names the customers' advances account of prepaid
-- deposits, which the day close and the accounting export also read (280505001 when none).
-- Registro numbers the rows and gives each one a key.
-- XX0101: the account map, one account code per kind of history amount.
CREATE TABLE XX0101 (
    Concepto TEXT,
    Detalle TEXT,
    CodigoContable TEXT,
    Registro @IDENTITY@
);

CREATE INDEX ix_XX0101_Concepto_Detalle ON XX0101 (Concepto, Detalle);

-- The voucher lines that the map-driven daily voucher wrote for the account map's sections, by their
-- IdKonta in Konta and their voucher number. A second run on one business date first deletes these
-- lines, so the day's voucher never carries them twice. A running-account note's lines, posted once
-- and never replaced, are kept with no voucher number: every line of a day's voucher not kept here is
-- the day close's, and the map-driven voucher leaves a day the close posted.
-- KontaMapa: the lines of Konta that the map-driven voucher wrote and replaces on its next run.
CREATE TABLE KontaMapa (
    IdKonta BIGINT PRIMARY KEY,
    NumeroComp TEXT
);

CREATE INDEX ix_KontaMapa_NumeroComp ON KontaMapa (NumeroComp);
