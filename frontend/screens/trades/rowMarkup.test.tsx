// @vitest-environment jsdom
// The list's plain cells must look exactly like the Mantine components they stand for: same classes, data
// attributes and style declarations, under the app's theme.
import { Badge, Group, Table, Text, useMantineTheme, type BadgeProps } from '@mantine/core';
import { cleanup } from '@testing-library/react';
import type { ReactElement } from 'react';
import { afterEach, beforeAll, describe, expect, it } from 'vitest';
import { stubMediaQueries } from '../../testing/jsdomLayout';
import { themedLook, type Look } from '../../testing/kitLook';
import { groupAttributes } from '../../widgets/kitMarkup';
import {
  badgeAttributes,
  badgeLabelClass,
  cellClass,
  cellStyle,
  rowAttributes,
  smallTextAttributes,
  type BadgeLook,
} from './rowMarkup';

/** The look of what `element` draws inside a table row, under the app's theme in dark mode (data attributes only). */
function drawn(element: ReactElement): Look {
  return themedLook(
    <Table highlightOnHover styles={{ td: cellStyle }}>
      <Table.Tbody>{element}</Table.Tbody>
    </Table>,
    (container) => container.querySelector('tbody')!.firstElementChild,
    (name) => name.startsWith('data-'),
  );
}

function PlainBadge(look: BadgeLook) {
  const theme = useMantineTheme();
  return (
    <div {...badgeAttributes(theme, look)}>
      <span className={badgeLabelClass}>x</span>
    </div>
  );
}

const inRow = (cell: ReactElement) => (
  <tr {...rowAttributes}>
    <td className={cellClass(false)} style={cellStyle}>
      {cell}
    </td>
  </tr>
);
const inMantineRow = (cell: ReactElement) => (
  <Table.Tr>
    <Table.Td>{cell}</Table.Td>
  </Table.Tr>
);

describe('plain trade list cells', () => {
  beforeAll(() => stubMediaQueries(true));
  afterEach(cleanup);

  it.each<[string, BadgeLook, BadgeProps]>([
    [
      'side',
      { size: 'sm', variant: 'light', color: 'red', style: { textTransform: 'none' } },
      { size: 'sm', variant: 'light', color: 'red', tt: 'none' },
    ],
    ['open', { size: 'sm', variant: 'dot', color: 'teal' }, { size: 'sm', variant: 'dot', color: 'teal' }],
    ['rating', { size: 'sm', color: 'yellow.5' }, { size: 'sm', color: 'yellow.5' }],
    [
      'named tag colour',
      { size: 'xs', variant: 'light', color: 'grape', style: { flexShrink: 0 } },
      { size: 'xs', variant: 'light', color: 'grape', style: { flexShrink: 0 } },
    ],
    [
      'hex tag colour',
      { size: 'xs', variant: 'light', color: '#ff8800' },
      { size: 'xs', variant: 'light', color: '#ff8800' },
    ],
  ])('draw the %s badge as Mantine does', (_name, look, props) => {
    expect(drawn(inRow(<PlainBadge {...look} />))).toEqual(drawn(inMantineRow(<Badge {...props}>x</Badge>)));
  });

  it('draw groups and small text as Mantine does', () => {
    const tagGroup = { overflow: 'hidden', maxWidth: 'calc(16.25rem * var(--mantine-scale))' };
    expect(drawn(inRow(<div {...groupAttributes({ gap: 4, wrap: 'wrap', style: tagGroup })} />))).toEqual(
      drawn(inMantineRow(<Group gap={4} maw={260} style={{ overflow: 'hidden' }} />)),
    );
    expect(drawn(inRow(<p {...smallTextAttributes({ whiteSpace: 'normal' }, 2)}>a</p>))).toEqual(
      drawn(
        inMantineRow(
          <Text size="sm" lineClamp={2} style={{ whiteSpace: 'normal' }}>
            a
          </Text>,
        ),
      ),
    );
    expect(
      drawn(inRow(<span {...smallTextAttributes({ color: 'var(--mantine-color-red-5)', fontWeight: 700 })}>a</span>)),
    ).toEqual(
      drawn(
        inMantineRow(
          <Text span size="sm" fw={700} c="red.5">
            a
          </Text>,
        ),
      ),
    );
  });
});
