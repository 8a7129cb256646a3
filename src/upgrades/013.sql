-- Version 13: the item's index carries the columns its purchase reads need (quantity, cost, and
-- the date and ID that order them), so the costs snapshot of every close reads the index alone
-- instead of one table page per purchase since the first day.
DROP INDEX IF EXISTS ix_MOVINV_Codigo_Concepto_Fecha;
CREATE INDEX ix_MOVINV_Codigo_Concepto_Fecha ON MOVINV (Codigo, Concepto, Fecha, ID, Cantidad, COSTO);
