-- Version 15: the sales history's index by concept orders each concept's rows by date instead of by
-- product. A close adds its rows at the end of each concept's range (a few index pages) instead of
-- one page per product all over the index, a cost that grew with the history, and the questions
-- asked by concept over a range of days read just that range.
DROP INDEX IF EXISTS ix_Rvent_Concepto_NombreProducto;
CREATE INDEX IF NOT EXISTS ix_Rvent_Concepto_Fecha ON Rvent (Concepto, Fecha);
