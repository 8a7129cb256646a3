-- Version 23: the invoice history reads each invoice's tax rate by rate, as the invoice printed it, in
-- the same read as its list: the index of the sale lines also holds the rate, so the lines are still
-- read from the index alone, never fetched from the table.
DROP INDEX IF EXISTS ix_CONGEN_Ventas;
CREATE INDEX IF NOT EXISTS ix_CONGEN_Ventas ON CONGEN (Fecha, idFactura, idMesa, Especie, Tercero, Usuario, ImpX,
                                                       Valor, ImpVr, Hora, BImp, IDCOMANDA) WHERE Concepto = 'Ventas';
