-- Version 11: an ingredient's book balance sums its stock movements since its last count; an index
-- by item and date reads just those, whatever the length of the history.
CREATE INDEX IF NOT EXISTS ix_MOVINV_Codigo_Fecha ON MOVINV (Codigo, Fecha);
