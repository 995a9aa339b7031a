// The SQL contract cases shared with the host's C++ service, run against the Node adapter.
import { mkdtempSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, expect, it } from 'vitest';
import contract from '../../tests/contract/sql_cases.json';
import { createNodeSql, type NodeSql } from './nodeSql';

interface Step {
  call: 'load' | 'execute' | 'select' | 'close';
  args: { db?: string; query?: string; values?: never[] };
  expect: unknown;
}

function run(sql: NodeSql, { call, args }: Step): Promise<unknown> {
  switch (call) {
    case 'load':
      return sql.load(args.db!);
    case 'execute':
      return sql.execute(args.db!, args.query!, args.values);
    case 'select':
      return sql.select(args.db!, args.query!, args.values);
    case 'close':
      return sql.close(args.db);
  }
}

const isError = (value: unknown): value is { error: string } =>
  typeof value === 'object' && value !== null && !Array.isArray(value) && 'error' in value;

describe('SQL service contract on nodeSql', () => {
  // Cases that need the host's file scope are the C++ service's alone.
  const shared = contract.cases.filter((c) => !('hostOnly' in c && c.hostOnly));
  it.each(shared.map((c) => [c.name, c.steps as Step[]] as const))('%s', async (_name, steps) => {
    const sql = createNodeSql(mkdtempSync(join(tmpdir(), 'sql-contract-')));
    for (const [index, step] of steps.entries()) {
      const outcome = await run(sql, step).then(
        (value) => ({ value }),
        (error: unknown) => ({ error: String(error) }),
      );
      const where = `step ${index + 1}: ${step.call} ${step.args.query ?? step.args.db ?? ''}`;
      if (isError(step.expect)) {
        expect(outcome, where).toHaveProperty('error');
        expect((outcome as { error: string }).error, where).toContain(step.expect.error);
      } else {
        expect(outcome, where).toEqual({ value: step.expect });
      }
    }
    await sql.close();
  });
});
