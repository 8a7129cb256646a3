-- Version 10: the tablet relay of the main station looks for lines carrying a kitchen mark ("X", "C",
-- "E") 40 times a second; an index on the mark keeps each look from reading the whole day table.
CREATE INDEX IF NOT EXISTS ix_Comandas_ImprM ON Comandas (ImprM);
