-- Version 17: an ingredient's book balance sums its stock movements since its last count with their
-- concept, quantity and, for goods sent, the addressee. The index by item and date now holds those
-- columns too, so the balance of every ingredient (read twice by each day close) comes from the
-- index alone instead of fetching each movement's row: an ingredient never counted has the whole
-- history to add up, and its rows lie all over the journal.
DROP INDEX IF EXISTS ix_MOVINV_Codigo_Fecha;
CREATE INDEX ix_MOVINV_Codigo_Fecha ON MOVINV (Codigo, Fecha, Concepto, Cantidad, IdTercero, SyA);
