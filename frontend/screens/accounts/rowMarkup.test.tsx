// @vitest-environment jsdom
// The accounts table's plain elements must look exactly like the Mantine components they stand for: same classes,
// data attributes and style declarations, under the app's theme.
import { Group, MantineProvider, Stack, Table, Text } from '@mantine/core';
import { cleanup, render } from '@testing-library/react';
import type { ReactElement } from 'react';
import { beforeAll, describe, expect, it } from 'vitest';
import { defaultColors } from '../../data/db/keys';
import { buildTheme } from '../../shell/theme/theme';
import { stubMediaQueries } from '../../testing/jsdomLayout';
import {
  actionsGroupAttributes,
  cellClass,
  dimmedTextAttributes,
  nameStackAttributes,
  rowAttributes,
} from './rowMarkup';

function lookOf(element: Element): unknown {
  const style = (element as HTMLElement).style;
  return {
    tag: element.tagName,
    classes: [...element.classList].sort(),
    style: Array.from({ length: style.length }, (_, i) => `${style[i]}: ${style.getPropertyValue(style[i]!)}`).sort(),
    attributes: element
      .getAttributeNames()
      .filter((name) => name !== 'class' && name !== 'style')
      .map((name) => `${name}=${element.getAttribute(name)}`)
      .sort(),
    children: [...element.children].map(lookOf),
  };
}

/** The look of a row drawn in the accounts table, under the app's theme in dark mode. */
function drawn(row: ReactElement): unknown {
  const { container } = render(
    <MantineProvider theme={buildTheme(defaultColors)} forceColorScheme="dark">
      <Table verticalSpacing="sm" highlightOnHover>
        <Table.Tbody>{row}</Table.Tbody>
      </Table>
    </MantineProvider>,
  );
  const look = lookOf(container.querySelector('tbody')!.firstElementChild!);
  cleanup();
  return look;
}

describe('accounts table markup', () => {
  beforeAll(() => stubMediaQueries(true));

  it('draws a row as the kit does, faded, with its name stack, dimmed text, right-aligned cell and action group', () => {
    expect(
      drawn(
        <tr {...rowAttributes} style={{ opacity: 0.5 }}>
          <td className={cellClass}>
            <div {...nameStackAttributes}>
              <p {...dimmedTextAttributes}>key</p>
            </div>
          </td>
          <td className={cellClass} style={{ textAlign: 'right' }}>
            3
          </td>
          <td className={cellClass}>
            <div {...actionsGroupAttributes} />
          </td>
        </tr>,
      ),
    ).toEqual(
      drawn(
        <Table.Tr style={{ opacity: 0.5 }}>
          <Table.Td>
            <Stack gap={2}>
              <Text size="xs" c="dimmed">
                key
              </Text>
            </Stack>
          </Table.Td>
          <Table.Td ta="right">3</Table.Td>
          <Table.Td>
            <Group gap="xs" wrap="nowrap" />
          </Table.Td>
        </Table.Tr>,
      ),
    );
  });
});
