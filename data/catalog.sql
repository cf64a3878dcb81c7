-- placeholder catalogue, replaced by tools/gen_catalog.py output
CREATE TABLE "芯片种类" ("芯片种类" TEXT);
