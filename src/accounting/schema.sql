-- Account map of the map-driven daily voucher. The program only reads it; the rows are
-- configuration entered by the user, looked up by Concepto and Detalle (for example
-- "Compras y Gastos"/"Efectivo", "Proveedores"/"Tarjeta", "Ventas Tarjeta"/<payment medium>,
-- any concept with Detalle "Total Ventas"). CodigoContable is the account posted for that kind.
-- Registro numbers the rows and gives each one a key.
-- XX0101: the account map, one account code per kind of history amount.
CREATE TABLE XX0101 (
    Concepto TEXT,
    Detalle TEXT,
    CodigoContable TEXT,
    Registro @IDENTITY@
);

CREATE INDEX ix_XX0101_Concepto_Detalle ON XX0101 (Concepto, Detalle);
