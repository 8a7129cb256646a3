-- Version 5: a branch code is given once per party, so that two stations adding a branch of one
-- party in one municipality at the same moment never store the same code.
CREATE UNIQUE INDEX IF NOT EXISTS ux_SUCYAGEN_Tercero_IdSyA ON SUCYAGEN (Tercero, IdSyA) WHERE IdSyA <> '';
