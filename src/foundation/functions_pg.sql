-- The query functions of the system on PostgreSQL. They give the same results as the SQLite
-- versions registered from C++: texts count characters, dates are ISO texts, halves of CLNG go to
-- the even neighbour, FORMAT rounds halves away from zero. Applied with CREATE OR REPLACE, so the
-- file can run again whenever it changes.

-- Any text the system reads as a moment: an optional date (year-month-day) and an optional time of
-- day, a bare time sitting on 1899-12-30. NULL when the text holds neither or names no real moment.
CREATE OR REPLACE FUNCTION acc_momento_general(t text) RETURNS timestamp LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE m text[];
BEGIN
  IF t IS NULL THEN RETURN NULL; END IF;
  m := regexp_match(t, '^\s*(?:(\d{4})[-/](\d{1,2})[-/](\d{1,2}))?[ T]?(?:(\d{1,2}):(\d{2})(?::(\d{2}))?)?');
  IF m IS NULL OR (m[1] IS NULL AND m[4] IS NULL) THEN RETURN NULL; END IF;
  IF coalesce(m[4]::int, 0) > 23 OR coalesce(m[5]::int, 0) > 59 OR coalesce(m[6]::int, 0) > 59 THEN
    RETURN NULL;
  END IF;
  BEGIN
    RETURN make_timestamp(coalesce(m[1]::int, 1899), coalesce(m[2]::int, 12), coalesce(m[3]::int, 30),
                          coalesce(m[4]::int, 0), coalesce(m[5]::int, 0), coalesce(m[6]::int, 0));
  EXCEPTION WHEN others THEN RETURN NULL;
  END;
END $$;

-- True when the first ten characters are a real year-month-day date.
CREATE OR REPLACE FUNCTION acc_dia_real(t text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
  SELECT substr(t, 1, 4)::int >= 1 AND substr(t, 6, 2)::int BETWEEN 1 AND 12
     AND substr(t, 9, 2)::int BETWEEN 1 AND CASE
           WHEN substr(t, 6, 2)::int = 2 THEN
             CASE WHEN substr(t, 1, 4)::int % 4 = 0 AND (substr(t, 1, 4)::int % 100 <> 0
                       OR substr(t, 1, 4)::int % 400 = 0) THEN 29 ELSE 28 END
           WHEN substr(t, 6, 2)::int IN (4, 6, 9, 11) THEN 30
           ELSE 31 END
$$;

-- True when the two-digit hour, minute and second starting at position p make a real time of day.
CREATE OR REPLACE FUNCTION acc_hora_real(t text, p int) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
  SELECT substr(t, p, 2)::int < 24 AND substr(t, p + 3, 2)::int < 60 AND substr(t, p + 6, 2)::int < 60
$$;

-- Which fixed shape the text has: 1 a date and time "YYYY-MM-DD HH:MM:SS" (anything may follow),
-- 2 a bare date "YYYY-MM-DD", 3 a bare time "HH:MM:SS"; 0 any other text. The dates and times the
-- system writes take these shapes, and they are read by position, a small fraction of the cost of
-- the general pattern, which reports, sales by hour and the close apply to every row.
CREATE OR REPLACE FUNCTION acc_forma_momento(t text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE
    WHEN translate(substr(t, 1, 19), '0123456789', '0000000000') = '0000-00-00 00:00:00' THEN
      CASE WHEN acc_dia_real(t) AND acc_hora_real(t, 12) THEN 1 ELSE 0 END
    WHEN length(t) = 10 AND translate(t, '0123456789', '0000000000') = '0000-00-00' THEN
      CASE WHEN acc_dia_real(t) THEN 2 ELSE 0 END
    WHEN length(t) = 8 AND translate(t, '0123456789', '0000000000') = '00:00:00' THEN
      CASE WHEN acc_hora_real(t, 1) THEN 3 ELSE 0 END
    ELSE 0 END
$$;

CREATE OR REPLACE FUNCTION acc_momento(t text) RETURNS timestamp LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE acc_forma_momento(t)
    WHEN 1 THEN make_timestamp(substr(t, 1, 4)::int, substr(t, 6, 2)::int, substr(t, 9, 2)::int,
                               substr(t, 12, 2)::int, substr(t, 15, 2)::int, substr(t, 18, 2)::int)
    WHEN 2 THEN make_timestamp(substr(t, 1, 4)::int, substr(t, 6, 2)::int, substr(t, 9, 2)::int, 0, 0, 0)
    WHEN 3 THEN make_timestamp(1899, 12, 30, substr(t, 1, 2)::int, substr(t, 4, 2)::int, substr(t, 7, 2)::int)
    ELSE acc_momento_general(t) END
$$;

CREATE OR REPLACE FUNCTION acc_tiene_hora(t text) RETURNS boolean LANGUAGE sql IMMUTABLE AS $$
  SELECT t ~ '^\s*(\d{4}[-/]\d{1,2}[-/]\d{1,2})?[ T]?\d{1,2}:\d{2}'
$$;

CREATE OR REPLACE FUNCTION acc_escribir_momento(m timestamp, con_hora boolean) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN con_hora THEN to_char(m, 'YYYY-MM-DD HH24:MI:SS') ELSE to_char(m, 'YYYY-MM-DD') END
$$;

CREATE OR REPLACE FUNCTION iif(c boolean, a anycompatible, b anycompatible) RETURNS anycompatible LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN c THEN a ELSE b END
$$;

CREATE OR REPLACE FUNCTION iif(c bigint, a anycompatible, b anycompatible) RETURNS anycompatible LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN c <> 0 THEN a ELSE b END
$$;

CREATE OR REPLACE FUNCTION iif(c double precision, a anycompatible, b anycompatible) RETURNS anycompatible LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN c <> 0 THEN a ELSE b END
$$;

CREATE OR REPLACE FUNCTION mid(t text, inicio bigint) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT substr(t, greatest(inicio, 1)::int)
$$;

CREATE OR REPLACE FUNCTION mid(t text, inicio bigint, largo bigint) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT substr(t, greatest(inicio, 1)::int, greatest(largo, 0)::int)
$$;

CREATE OR REPLACE FUNCTION left(t text, n bigint) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT substr(t, 1, greatest(n, 0)::int)
$$;

CREATE OR REPLACE FUNCTION right(t text, n bigint) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN n <= 0 THEN '' ELSE pg_catalog.right(t, least(n, 2147483647)::int) END
$$;

CREATE OR REPLACE FUNCTION cdbl(v double precision) RETURNS double precision LANGUAGE sql IMMUTABLE AS $$
  SELECT v
$$;

CREATE OR REPLACE FUNCTION cdbl(t text) RETURNS double precision LANGUAGE plpgsql IMMUTABLE AS $$
BEGIN
  IF t IS NULL THEN RETURN NULL; END IF;
  BEGIN
    RETURN trim(t)::double precision;
  EXCEPTION WHEN others THEN
    BEGIN
      RETURN replace(replace(trim(t), '.', ''), ',', '.')::double precision;
    EXCEPTION WHEN others THEN RETURN NULL;
    END;
  END;
END $$;

CREATE OR REPLACE FUNCTION ccur(v double precision) RETURNS double precision LANGUAGE sql IMMUTABLE AS $$
  SELECT v
$$;

CREATE OR REPLACE FUNCTION ccur(t text) RETURNS double precision LANGUAGE sql IMMUTABLE AS $$
  SELECT cdbl(t)
$$;

CREATE OR REPLACE FUNCTION clng(v double precision) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT round(v)::bigint
$$;

CREATE OR REPLACE FUNCTION clng(t text) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT round(cdbl(t))::bigint
$$;

CREATE OR REPLACE FUNCTION isnumeric(v double precision) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN v IS NULL THEN 0 ELSE 1 END
$$;

CREATE OR REPLACE FUNCTION isnumeric(t text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN cdbl(t) IS NULL THEN 0 ELSE 1 END
$$;

CREATE OR REPLACE FUNCTION cint(v double precision) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT round(v)::bigint
$$;

CREATE OR REPLACE FUNCTION cint(t text) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT round(cdbl(t))::bigint
$$;

CREATE OR REPLACE FUNCTION cstr(v double precision) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN v = trunc(v) AND abs(v) < 1e15 THEN trunc(v)::bigint::text
              ELSE replace(v::text, '.', ',') END
$$;

CREATE OR REPLACE FUNCTION cstr(v bigint) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT v::text
$$;

CREATE OR REPLACE FUNCTION cstr(t text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT t
$$;

CREATE OR REPLACE FUNCTION len(t text) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT char_length(t)::bigint
$$;

CREATE OR REPLACE FUNCTION len(v double precision) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT char_length(cstr(v))::bigint
$$;

CREATE OR REPLACE FUNCTION len(v bigint) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT char_length(v::text)::bigint
$$;

CREATE OR REPLACE FUNCTION nz(v anycompatible, d anycompatible) RETURNS anycompatible LANGUAGE sql IMMUTABLE AS $$
  SELECT coalesce(v, d)
$$;

CREATE OR REPLACE FUNCTION nz(v double precision) RETURNS double precision LANGUAGE sql IMMUTABLE AS $$
  SELECT coalesce(v, 0)
$$;

CREATE OR REPLACE FUNCTION accisnull(v anyelement) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN v IS NULL THEN 1 ELSE 0 END
$$;

CREATE OR REPLACE FUNCTION accisnull(v text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN v IS NULL THEN 1 ELSE 0 END
$$;

CREATE OR REPLACE FUNCTION val(t text) RETURNS double precision LANGUAGE sql IMMUTABLE AS $$
  SELECT coalesce(substring(regexp_replace(coalesce(t, ''), '\s', '', 'g') from '^[+-]?(?:\d+\.?\d*|\.\d+)')::double precision, 0)
$$;

CREATE OR REPLACE FUNCTION ucase(t text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT upper(t)
$$;

CREATE OR REPLACE FUNCTION lcase(t text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT lower(t)
$$;

CREATE OR REPLACE FUNCTION instr(t text, buscado text) RETURNS bigint LANGUAGE sql IMMUTABLE AS $$
  SELECT position(buscado in t)::bigint
$$;

CREATE OR REPLACE FUNCTION year(t text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT extract(year from acc_momento(t))::int
$$;

CREATE OR REPLACE FUNCTION year(t timestamp) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT extract(year from t)::int
$$;

CREATE OR REPLACE FUNCTION month(t text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT extract(month from acc_momento(t))::int
$$;

CREATE OR REPLACE FUNCTION month(t timestamp) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT extract(month from t)::int
$$;

CREATE OR REPLACE FUNCTION day(t text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT extract(day from acc_momento(t))::int
$$;

CREATE OR REPLACE FUNCTION day(t timestamp) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT extract(day from t)::int
$$;

CREATE OR REPLACE FUNCTION hour(t text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT extract(hour from acc_momento(t))::int
$$;

CREATE OR REPLACE FUNCTION hour(t timestamp) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT extract(hour from t)::int
$$;

CREATE OR REPLACE FUNCTION minute(t text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT extract(minute from acc_momento(t))::int
$$;

CREATE OR REPLACE FUNCTION minute(t timestamp) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT extract(minute from t)::int
$$;

CREATE OR REPLACE FUNCTION second(t text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT floor(extract(second from acc_momento(t)))::int
$$;

CREATE OR REPLACE FUNCTION weekday(t text) RETURNS integer LANGUAGE sql IMMUTABLE AS $$
  SELECT extract(dow from acc_momento(t))::int + 1
$$;

CREATE OR REPLACE FUNCTION datevalue(t text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT to_char(acc_momento(t), 'YYYY-MM-DD')
$$;

CREATE OR REPLACE FUNCTION dateadd(intervalo text, n double precision, t text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  m timestamp := acc_momento(t);
  k int := trunc(n)::int;
  i text := lower(intervalo);
  con_hora boolean := acc_tiene_hora(t);
BEGIN
  IF m IS NULL OR n IS NULL THEN RETURN NULL; END IF;
  IF i = 'yyyy' THEN m := m + make_interval(years => k);
  ELSIF i = 'q' THEN m := m + make_interval(months => 3 * k);
  ELSIF i = 'm' THEN m := m + make_interval(months => k);
  ELSIF i IN ('d', 'y', 'w') THEN m := m + make_interval(days => k);
  ELSIF i = 'ww' THEN m := m + make_interval(days => 7 * k);
  ELSIF i = 'h' THEN m := m + make_interval(hours => k); con_hora := true;
  ELSIF i = 'n' THEN m := m + make_interval(mins => k); con_hora := true;
  ELSIF i = 's' THEN m := m + make_interval(secs => k); con_hora := true;
  ELSE RETURN NULL;
  END IF;
  RETURN acc_escribir_momento(m, con_hora);
END $$;

CREATE OR REPLACE FUNCTION datediff(intervalo text, t1 text, t2 text) RETURNS bigint LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  a timestamp := acc_momento(t1);
  b timestamp := acc_momento(t2);
  i text := lower(intervalo);
  da date;
  db date;
  dias bigint;
BEGIN
  IF a IS NULL OR b IS NULL THEN RETURN NULL; END IF;
  da := a::date;
  db := b::date;
  dias := db - da;
  IF i = 'yyyy' THEN RETURN extract(year from db) - extract(year from da);
  ELSIF i = 'q' THEN
    RETURN (extract(year from db) * 4 + (extract(month from db)::int - 1) / 3)
         - (extract(year from da) * 4 + (extract(month from da)::int - 1) / 3);
  ELSIF i = 'm' THEN
    RETURN (extract(year from db) * 12 + extract(month from db)) - (extract(year from da) * 12 + extract(month from da));
  ELSIF i IN ('d', 'y') THEN RETURN dias;
  ELSIF i = 'w' THEN RETURN dias / 7;
  ELSIF i = 'ww' THEN
    RETURN ((db - extract(dow from db)::int) - (da - extract(dow from da)::int)) / 7;
  ELSIF i = 'h' THEN RETURN dias * 24 + extract(hour from b) - extract(hour from a);
  ELSIF i = 'n' THEN
    RETURN dias * 1440 + (extract(hour from b) * 60 + extract(minute from b))
                       - (extract(hour from a) * 60 + extract(minute from a));
  ELSIF i = 's' THEN
    RETURN dias * 86400 + floor(extract(epoch from b::time)) - floor(extract(epoch from a::time));
  END IF;
  RETURN NULL;
END $$;

CREATE OR REPLACE FUNCTION acc_agrupar(digitos text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  r text := '';
  n int := char_length(digitos);
BEGIN
  FOR i IN 1..n LOOP
    IF i > 1 AND (n - i + 1) % 3 = 0 THEN r := r || '.'; END IF;
    r := r || substr(digitos, i, 1);
  END LOOP;
  RETURN r;
END $$;

CREATE OR REPLACE FUNCTION acc_numero(v double precision, decimales int, agrupar boolean, entero_vacio boolean)
RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  escala bigint := (10::bigint ^ decimales)::bigint;
  unidades bigint := floor(abs(v) * escala::double precision + 0.5 + 1e-9)::bigint;
  entero text := (unidades / escala)::text;
  fraccion text := lpad((unidades % escala)::text, decimales, '0');
  r text;
BEGIN
  IF entero_vacio AND entero = '0' THEN entero := ''; END IF;
  IF agrupar THEN entero := acc_agrupar(entero); END IF;
  r := entero;
  IF decimales > 0 THEN r := r || ',' || fraccion; END IF;
  IF v < 0 AND unidades <> 0 THEN r := '-' || r; END IF;
  RETURN r;
END $$;

CREATE OR REPLACE FUNCTION acc_formato_numero(v double precision, formato text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  f text := lower(trim(coalesce(formato, '')));
  inicio int;
  prefijo text;
  patron text;
  punto int;
  parte_entera text;
  decimales int := 0;
  cuerpo text;
BEGIN
  IF f = 'currency' THEN
    IF v < 0 THEN RETURN '-$ ' || acc_numero(-v, 2, true, false); END IF;
    RETURN '$ ' || acc_numero(v, 2, true, false);
  ELSIF f = 'standard' THEN RETURN acc_numero(v, 2, true, false);
  ELSIF f = 'fixed' THEN RETURN acc_numero(v, 2, false, false);
  ELSIF f = 'general number' OR f = '' THEN RETURN cstr(v);
  ELSIF f = 'percent' THEN RETURN acc_numero(v * 100, 2, false, false) || '%';
  END IF;
  inicio := coalesce(nullif(position('#' in formato), 0), 2147483647);
  inicio := least(inicio, coalesce(nullif(position('0' in formato), 0), 2147483647));
  IF inicio = 2147483647 THEN RETURN formato; END IF;
  prefijo := substr(formato, 1, inicio - 1);
  patron := substr(formato, inicio);
  punto := position('.' in patron);
  IF punto = 0 THEN
    parte_entera := patron;
  ELSE
    parte_entera := substr(patron, 1, punto - 1);
    decimales := char_length(regexp_replace(substr(patron, punto + 1), '[^#0]', '', 'g'));
  END IF;
  cuerpo := acc_numero(v, decimales, position(',' in parte_entera) > 0, position('0' in parte_entera) = 0);
  IF left(cuerpo, 1) = '-' THEN RETURN '-' || prefijo || substr(cuerpo, 2); END IF;
  RETURN prefijo || cuerpo;
END $$;

CREATE OR REPLACE FUNCTION acc_formato_fecha(m timestamp, formato text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  r text := '';
  i int := 1;
  n int;
  c text;
  largo int := char_length(formato);
  despues_de_hora boolean := false;
BEGIN
  WHILE i <= largo LOOP
    c := lower(substr(formato, i, 1));
    n := 1;
    IF c IN ('y', 'm', 'd', 'h', 'n', 's') THEN
      WHILE i + n <= largo AND lower(substr(formato, i + n, 1)) = c LOOP n := n + 1; END LOOP;
    END IF;
    IF c = 'y' THEN
      r := r || CASE WHEN n >= 3 THEN to_char(m, 'YYYY') ELSE to_char(m, 'YY') END;
    ELSIF c = 'm' THEN
      IF despues_de_hora THEN
        r := r || CASE WHEN n >= 2 THEN to_char(m, 'MI') ELSE to_char(m, 'FMMI') END;
      ELSE
        r := r || CASE WHEN n >= 2 THEN to_char(m, 'MM') ELSE to_char(m, 'FMMM') END;
      END IF;
    ELSIF c = 'd' THEN
      r := r || CASE WHEN n >= 2 THEN to_char(m, 'DD') ELSE to_char(m, 'FMDD') END;
    ELSIF c = 'h' THEN
      r := r || CASE WHEN n >= 2 THEN to_char(m, 'HH24') ELSE to_char(m, 'FMHH24') END;
      despues_de_hora := true;
    ELSIF c = 'n' THEN
      r := r || CASE WHEN n >= 2 THEN to_char(m, 'MI') ELSE to_char(m, 'FMMI') END;
    ELSIF c = 's' THEN
      r := r || CASE WHEN n >= 2 THEN to_char(m, 'SS') ELSE to_char(m, 'FMSS') END;
    ELSE
      r := r || substr(formato, i, 1);
    END IF;
    i := i + n;
  END LOOP;
  RETURN r;
END $$;

CREATE OR REPLACE FUNCTION accformat(v double precision, formato text) RETURNS text LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN v IS NULL THEN NULL ELSE acc_formato_numero(v, formato) END
$$;

CREATE OR REPLACE FUNCTION accformat(t text, formato text) RETURNS text LANGUAGE plpgsql IMMUTABLE AS $$
DECLARE
  numero double precision;
  m timestamp;
BEGIN
  IF t IS NULL THEN RETURN NULL; END IF;
  IF t !~ '^\d{4}-\d{2}-\d{2}' AND t !~ '^\d{1,2}:\d{2}' THEN
    numero := cdbl(t);
    IF numero IS NOT NULL THEN RETURN acc_formato_numero(numero, formato); END IF;
  END IF;
  m := acc_momento(t);
  IF m IS NULL THEN RETURN t; END IF;
  IF coalesce(formato, '') = '' THEN RETURN t; END IF;
  RETURN acc_formato_fecha(m, formato);
END $$;

CREATE OR REPLACE FUNCTION acc_primero(a anyelement, b anyelement) RETURNS anyelement LANGUAGE sql IMMUTABLE STRICT AS $$
  SELECT a
$$;

CREATE OR REPLACE FUNCTION acc_ultimo(a anyelement, b anyelement) RETURNS anyelement LANGUAGE sql IMMUTABLE STRICT AS $$
  SELECT b
$$;

CREATE OR REPLACE AGGREGATE first(anyelement) (SFUNC = acc_primero, STYPE = anyelement);

CREATE OR REPLACE AGGREGATE last(anyelement) (SFUNC = acc_ultimo, STYPE = anyelement);
