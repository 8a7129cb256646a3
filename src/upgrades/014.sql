-- Version 14: the invoice history groups a range of days' sale lines by invoice; this index holds
-- every column it reads, in the order of its grouping, so the lines are neither fetched from the table
-- nor sorted.
CREATE INDEX IF NOT EXISTS ix_CONGEN_Ventas ON CONGEN (Fecha, idFactura, idMesa, Especie, Tercero, Usuario, Valor,
                                                       ImpVr, Hora, BImp, IDCOMANDA) WHERE Concepto = 'Ventas';
